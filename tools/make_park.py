#!/usr/bin/env python3
"""The park of the "Main" scene: writes assets/Prefabs/Park/Park.json from the layout tables below.

Run from the repository root:  python3 tools/make_park.py
The output is the same on every run. Positions are world units (the park centre is the origin, +Z up
the screen); every group node is unrotated, so a child's local position is its world position minus
its parent's. tools/park_player.py adds the money piles, unlock pads and exit pad: this script asks it
for those objects and wires the references it returns.
"""
import json
import math
import os

import park_player

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
OUT = "Prefabs/Park/Park"

COLOURS = {
    "grass": "#7FBF5A", "paving": "#D9CBB0", "forecourt": "#C9C1B3", "fence": "#6E4B2E", "kiosk": "#E8E2D0",
    "stripe": "#D94040", "pad": "#FFFFFF", "door": "#F2C230", "doorShut": "#8A8A8A", "seat": "#3C3C46",
    "arch": "#5C6BC0", "stage": "#2B2B33", "car": "#1F1F24", "sign": "#F5E6B8",
}

# f: name, footprint centre (x, z), front yaw, footprint world x, z, height, enterNode, exitNode, seats,
# pile min corner, main and accent colours
FACILITIES = [
    (0, "Entry gate", (0, -16), 180, 0, 0, 0, (0, -13), (0, -13), 0, (-12.65, -14.55), "#E8E2D0", "#D94040"),
    (1, "Carousel", (-26, -3), 90, 10, 10, 6, (-20.2, -3), (-22.5, 3), 12, (-16.4, -7.25), "#F06292", "#FFF176"),
    (2, "Teacups", (-19, 19), 90, 10, 10, 3, (-13.2, 19), (-15.5, 25), 12, (-9.4, 14.75), "#81D4FA", "#F8BBD0"),
    (3, "Balloon store", (23.5, -3), 270, 5, 8, 3, (20.2, -3), (20.2, -3), 0, (13.3, -1.85), "#FFFFFF", "#E53935"),
    (4, "Bumper cars", (20, 19), 270, 12, 14, 5, (13.2, 19), (15.5, 11), 8, (6.3, 20.15), "#FFB74D", "#455A64"),
    (5, "Swing ride", (-20, 36), 90, 12, 12, 9, (-13.2, 36), (-15.5, 43), 12, (-9.4, 31.75), "#9575CD", "#FFD54F"),
    (6, "Pirate ship", (21, 36), 270, 14, 10, 9, (13.2, 36), (15.5, 30), 10, (6.3, 37.15), "#8D6E63", "#ECEFF1"),
    (7, "Haunted house", (-20, 53), 90, 12, 14, 8, (-13.2, 53), (-15.5, 61), 6, (-9.4, 48.75), "#4A3B5C", "#7CB342"),
    (8, "Drop tower", (19, 53), 270, 10, 10, 24, (13.2, 53), (15.5, 47), 8, (6.3, 54.15), "#90A4AE", "#E53935"),
    (9, "Log flume", (-22, 70), 90, 16, 14, 8, (-13.2, 70), (-15.5, 78), 8, (-9.4, 65.75), "#4FC3F7", "#8D6E63"),
    (10, "Spinning gondola", (19, 70), 270, 10, 12, 10, (13.2, 70), (15.5, 63), 12, (6.3, 71.15), "#AED581", "#5E35B1"),
    (11, "Rocket flyer", (-20, 87), 90, 12, 12, 10, (-13.2, 87), (-15.5, 94), 8, (-9.4, 82.75), "#B0BEC5", "#FF7043"),
    (12, "Big wheel", (22, 87), 270, 16, 10, 17, (13.2, 87), (15.5, 81), 16, (6.3, 88.15), "#E1F5FE", "#EC407A"),
    (13, "Roller coaster", (0, 116), 180, 30, 20, 16, (0, 105.2), (16, 107.5), 12, (-4.25, 98.3), "#EF5350", "#FFCA28"),
]

# (f, slot): pad (= unlock pad = staffNode) centre, head = child 0, step, points, hire spot, staff yaw
SLOTS = {
    (0, 0): ((-7, -14.2), (-7, -17.2), (0, -1.2), 8, (-5, -12.2), 180),
    (0, 1): ((0, -14.2), (0, -17.2), (0, -1.2), 8, (2, -12.2), 180),
    (0, 2): ((7, -14.2), (7, -17.2), (0, -1.2), 8, (9, -12.2), 180),
    (1, 0): ((-18, -4.7), (-18, -3), (1.2, 0), 6, (-20.1, -4.7), 0),
    (1, 1): ((-18, 4.1), (-18, 2.4), (1.2, 0), 6, (-20.1, 4.1), 180),
    (1, 2): ((-18, -10.1), (-18, -8.4), (1.2, 0), 6, (-20.1, -10.1), 0),
    (2, 0): ((-11, 17.3), (-11, 19), (1.2, 0), 6, (-13.1, 17.3), 0),
    (2, 1): ((-11, 26.1), (-11, 24.4), (1.2, 0), 6, (-13.1, 26.1), 180),
    (2, 2): ((-11, 11.9), (-11, 13.6), (1.2, 0), 6, (-13.1, 11.9), 0),
    (3, 0): ((18, -1.3), (18, -3), (-1.2, 0), 5, (20.1, -1.3), 180),
    (3, 1): ((18, -10.1), (18, -8.4), (-1.2, 0), 5, (20.1, -10.1), 0),
    (3, 2): ((18, 4.1), (18, 2.4), (-1.2, 0), 5, (20.1, 4.1), 180),
    (4, 0): ((11, 20.7), (11, 19), (-1.2, 0), 6, (13.1, 20.7), 180),
    (4, 1): ((11, 11.9), (11, 13.6), (-1.2, 0), 6, (13.1, 11.9), 0),
    (4, 2): ((11, 26.1), (11, 24.4), (-1.2, 0), 6, (13.1, 26.1), 180),
    (5, 0): ((-11, 34.3), (-11, 36), (1.2, 0), 6, (-13.1, 34.3), 0),
    (5, 1): ((-11, 43.1), (-11, 41.4), (1.2, 0), 6, (-13.1, 43.1), 180),
    (5, 2): ((-11, 28.9), (-11, 30.6), (1.2, 0), 6, (-13.1, 28.9), 0),
    (6, 0): ((11, 37.7), (11, 36), (-1.2, 0), 6, (13.1, 37.7), 180),
    (6, 1): ((11, 28.9), (11, 30.6), (-1.2, 0), 6, (13.1, 28.9), 0),
    (6, 2): ((11, 43.1), (11, 41.4), (-1.2, 0), 6, (13.1, 43.1), 180),
    (7, 0): ((-11, 51.3), (-11, 53), (1.2, 0), 6, (-13.1, 51.3), 0),
    (7, 1): ((-11, 60.1), (-11, 58.4), (1.2, 0), 6, (-13.1, 60.1), 180),
    (7, 2): ((-11, 45.9), (-11, 47.6), (1.2, 0), 6, (-13.1, 45.9), 0),
    (8, 0): ((11, 54.7), (11, 53), (-1.2, 0), 6, (13.1, 54.7), 180),
    (8, 1): ((11, 45.9), (11, 47.6), (-1.2, 0), 6, (13.1, 45.9), 0),
    (8, 2): ((11, 60.1), (11, 58.4), (-1.2, 0), 6, (13.1, 60.1), 180),
    (9, 0): ((-11, 68.3), (-11, 70), (1.2, 0), 6, (-13.1, 68.3), 0),
    (9, 1): ((-11, 77.1), (-11, 75.4), (1.2, 0), 6, (-13.1, 77.1), 180),
    (9, 2): ((-11, 62.9), (-11, 64.6), (1.2, 0), 6, (-13.1, 62.9), 0),
    (10, 0): ((11, 71.7), (11, 70), (-1.2, 0), 6, (13.1, 71.7), 180),
    (10, 1): ((11, 62.9), (11, 64.6), (-1.2, 0), 6, (13.1, 62.9), 0),
    (10, 2): ((11, 77.1), (11, 75.4), (-1.2, 0), 6, (13.1, 77.1), 180),
    (11, 0): ((-11, 85.3), (-11, 87), (1.2, 0), 6, (-13.1, 85.3), 0),
    (11, 1): ((-11, 94.1), (-11, 92.4), (1.2, 0), 6, (-13.1, 94.1), 180),
    (11, 2): ((-11, 79.9), (-11, 81.6), (1.2, 0), 6, (-13.1, 79.9), 0),
    (12, 0): ((11, 88.7), (11, 87), (-1.2, 0), 6, (13.1, 88.7), 180),
    (12, 1): ((11, 79.9), (11, 81.6), (-1.2, 0), 6, (13.1, 79.9), 0),
    (12, 2): ((11, 94.1), (11, 92.4), (-1.2, 0), 6, (13.1, 94.1), 180),
    (13, 0): ((-1.7, 103), (0, 103), (0, -1.2), 6, (-1.7, 105.1), 90),
    (13, 1): ((7.1, 103), (5.4, 103), (0, -1.2), 6, (7.1, 105.1), 270),
    (13, 2): ((-7.1, 103), (-5.4, 103), (0, -1.2), 6, (-7.1, 105.1), 90),
}

GATE_LANES = (-7, 0, 7)
PARK_AREA = (-32, 32, -16, 129)
FORECOURT = (-26, 26, -40, -16)
MONEY_BOX_SPOTS = [(-7, 7), (7, 7), (-7, -7), (7, -7), (16, -28), (0, 15)]


def r3(v):
    return [round(c, 4) + 0.0 for c in v]


def obj(name, position=None, children=None, components=None, **keys):
    o = {"name": name}
    if position is not None:
        o["position"] = r3(position)
    o.update(keys)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def at(world, parent):
    """Local position under an unrotated parent, from world positions (x, z) or (x, y, z)."""
    w = world if len(world) == 3 else (world[0], 0.0, world[1])
    p = parent if len(parent) == 3 else (parent[0], 0.0, parent[1])
    return (w[0] - p[0], w[1] - p[1], w[2] - p[2])


def mesh(shape, colour):
    return {"type": "MeshRenderer", "shape": shape, "material": {"color": colour}}


def block(name, centre, size, colour, shape="Box", solid=False, obstacle=False):
    """A primitive standing on `centre` (local x, y of its base, z), `size` wide, high and deep."""
    comps = [mesh(shape, colour)] if colour else []
    if solid or obstacle:
        comps.append({"type": "BoxCollider", "size": [1, 1, 1]})
    if obstacle:
        comps.append({"type": "NavObstacle"})
    # Unit primitives are centred; cylinders and capsules are 2 high.
    height = size[1] / 2 if shape in ("Cylinder", "Capsule") else size[1]
    return obj(name, (centre[0], centre[1] + size[1] / 2, centre[2]), components=comps,
               scale=r3((size[0], height, size[2])))


def rotate(x, z, yaw):
    """Local (x, z) of a node with this yaw, in world axes (the yaw turns +Z towards +X)."""
    a = math.radians(yaw)
    return x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)


# ---- ground, walls and the gate line -------------------------------------------------------------

def ground():
    def slab(name, area, colour):
        x0, x1, z0, z1 = area
        return obj(name, ((x0 + x1) / 2, -0.5, (z0 + z1) / 2), scale=r3((x1 - x0, 1, z1 - z0)),
                   components=[mesh("Box", colour), {"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "NavGround"}])

    def wall(name, x0, x1, z0, z1):
        return obj(name, ((x0 + x1) / 2, 1, (z0 + z1) / 2), scale=r3((max(x1 - x0, 0.2), 2, max(z1 - z0, 0.2))),
                   components=[{"type": "BoxCollider", "size": [1, 1, 1]}])

    px0, px1, pz0, pz1 = PARK_AREA
    fx0, fx1, fz0, fz1 = FORECOURT
    walls = [
        wall("North", px0, px1, pz1, pz1 + 0.4), wall("West", px0 - 0.4, px0, pz0, pz1), wall("East", px1, px1 + 0.4, pz0, pz1),
        wall("ForecourtWest", fx0 - 0.4, fx0, fz0, fz1), wall("ForecourtEast", fx1, fx1 + 0.4, fz0, fz1),
        wall("ForecourtSouth", fx0, fx1, fz0 - 0.4, fz0), wall("GateWest", px0, fx0, pz0 - 0.4, pz0),
        wall("GateEast", fx1, px1, pz0 - 0.4, pz0),
    ]
    grass = obj("Grass", (0, -0.05, 50), scale=[20, 1, 30], components=[mesh("Plane", COLOURS["grass"])])
    return obj("Ground", children=[slab("Park", PARK_AREA, COLOURS["paving"]),
                                   slab("Forecourt", FORECOURT, COLOURS["forecourt"]), grass,
                                   obj("Walls", children=walls)])


def gate_line():
    parts = [block("FenceWest", (-22, 0, -16), (20, 1.2, 0.4), COLOURS["fence"], obstacle=True),
             block("FenceEast", (22, 0, -16), (20, 1.2, 0.4), COLOURS["fence"], obstacle=True)]
    for i, x in enumerate((-11.5, 11.5)):
        parts.append(block(f"Pillar{i}", (x, 0, -16), (1, 6, 1), COLOURS["arch"], obstacle=True))
    for i, x in enumerate(GATE_LANES):
        parts.append(block(f"Kiosk{i}", (x, 0, -16), (2.4, 3, 1.2), COLOURS["kiosk"], obstacle=True))
        parts.append(block(f"KioskRoof{i}", (x, 3, -16), (2.8, 0.3, 1.6), COLOURS["stripe"]))
    parts.append(block("Arch", (0, 6, -16), (24, 0.8, 0.8), COLOURS["stripe"]))
    return obj("GateLine", children=parts)


# ---- park nodes ------------------------------------------------------------------------------------

def crowd_path(name, position, type_idx, stop, stand):
    return obj(name, position, components=[
        {"type": "CrowdPath", "typeIdx": type_idx, "stopRadius": stop, "standRadius": stand, "sound": f"Nodes/{name}"},
        {"type": "AudioSource", "clip": "Audios/AudioClip/crowd_noise", "volume": 0, "loop": True, "playOnAwake": True,
         "output": "Audios/Mixers/Main:Effects"}])


def park_nodes():
    leave_arch = [block("ArchLeft", (-1.6, 0, 0), (0.4, 3.2, 0.4), COLOURS["arch"]),
                  block("ArchRight", (1.6, 0, 0), (0.4, 3.2, 0.4), COLOURS["arch"]),
                  block("ArchTop", (0, 3.2, 0), (3.6, 0.4, 0.4), COLOURS["stripe"])]
    return obj("Nodes", children=[
        crowd_path("waitNode", (0, 0, -32), 0, 1.0, 5.0),
        crowd_path("centerNode", (0, 0, 0), 3, 1.0, 6.0),
        obj("playNode", (0, 0, 0), components=[{"type": "SlotPath", "typeIdx": 5}]),
        obj("leaveNode", (24, 0, -24), components=[{"type": "SlotPath", "typeIdx": 9, "stopRadius": 1.5, "standRadius": 0.8}]),
        obj("ExitArch", (24, 0, -24), children=leave_arch),
        obj("downNode", (-12, 0, -37)),
        obj("spawnNode", (-12, 0, -38)),
        obj("moneyNode", (0, 0, 0)),
        obj("Joker", (0, 0, 0)),
    ])


def money_box_spots():
    return obj("moneyBoxNode", (0, 0, 0), children=[obj(f"Spot{i}", (x, 0, z)) for i, (x, z) in enumerate(MONEY_BOX_SPOTS)])


def vip_stage():
    camera = obj("Camera", (0, 1.0, 3.6), rotation=[0, 180, 0], components=[{"type": "Camera", "fieldOfView": 35}])
    backdrop = block("Backdrop", (0, -0.5, -1.5), (6, 4, 0.2), COLOURS["stage"])
    return obj("vipNode", (300, 0, 0), children=[camera, backdrop])


def vip_car_group():
    body = [block("Body", (0, 0.3, 0), (3.6, 0.9, 1.8), COLOURS["car"]), block("Cabin", (0.3, 1.2, 0), (2, 0.7, 1.6), COLOURS["car"])]
    return obj("vipCarNode", (14, 0, -37), children=[obj("VIPCar", (0, 0, 0), children=body)])


# ---- facilities ------------------------------------------------------------------------------------

def seat_positions(f, depth):
    """Seat rest positions (x, y, z, yaw) in the ride's own axes (+Z = its front)."""
    seats = []
    for k in range({1: 12, 2: 12, 4: 8, 5: 12, 6: 10, 7: 6, 8: 8, 9: 8, 10: 12, 11: 8, 12: 16, 13: 12}.get(f, 0)):
        if f in (1, 5, 11):
            radius, y, step = {1: (3.6, 1.0, 30), 5: (5, 2.2, 30), 11: (4.5, 3.0, 45)}[f]
            a = math.radians(step * k)
            seats.append((radius * math.sin(a), y, radius * math.cos(a), step * k + 90))
        elif f == 2:
            b = 60 * (k // 2) + 30
            r, yaw = (2.55, b) if k % 2 == 0 else (3.45, b + 180)
            seats.append((r * math.sin(math.radians(b)), 0.6, r * math.cos(math.radians(b)), yaw))
        elif f == 4:
            x = -4.5 + 3 * (k % 4)
            seats.append((x, 0.4, 2.5, 90) if k < 4 else (x, 0.4, -2.5, 270))
        elif f == 6:
            z = -4 + 2 * (k % 5)
            seats.append((0.8, 2.5, z, 270) if k < 5 else (-0.8, 2.5, z, 90))
        elif f == 7:
            seats.append((-4 + 4 * (k // 2), 0.6, -0.4 + 0.8 * (k % 2), 90))
        elif f == 8:
            a = math.radians(45 * k)
            seats.append((1.8 * math.sin(a), 1.5, 1.8 * math.cos(a), 45 * k))
        elif f == 9:
            seats.append((-5 + 3 * (k // 2) + (k % 2), 0.5, 4.5, 90))
        elif f == 10:
            seats.append((0, 3.0, -2.75 + 0.5 * k, 270))
        elif f == 12:
            c = math.radians(45 * (k // 2))
            x, yaw = (0.5, 270) if k % 2 == 0 else (-0.5, 90)
            seats.append((x, 8.2 - 7 * math.cos(c), 7 * math.sin(c), yaw))
        elif f == 13:
            seats.append((-5 + 2 * (k // 2), 1.2, 6.45 - 0.9 * (k % 2), 270))
    return seats


def ride_look(f, width, depth, height, main, accent):
    """An open ride: a low deck, posts and a roof, so riders stay in sight from the park camera."""
    parts = [block("Deck", (0, 0, 0), (width - 0.4, 0.35, depth - 0.4), main)]
    if f in (1, 2, 5, 8, 11):
        parts[0] = block("Deck", (0, 0, 0), (min(width, depth) - 0.6, 0.35, min(width, depth) - 0.6), main, shape="Cylinder")
        parts.append(block("Mast", (0, 0, 0), (0.8, height, 0.8), accent, shape="Cylinder"))
        parts.append(block("Crown", (0, height - 0.6, 0), (min(width, depth) - 1, 0.6, min(width, depth) - 1), accent, shape="Cylinder"))
    elif f == 7:
        parts.append(block("House", (0, 0, -depth / 2 + 2.2), (width - 0.4, height, 4), main))
        parts.append(block("Porch", (0, height - 1.5, 0), (width - 0.4, 0.3, depth - 0.4), accent))
    else:
        for i, (px, pz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
            parts.append(block(f"Post{i}", (px * (width / 2 - 0.5), 0, pz * (depth / 2 - 0.5)), (0.4, height, 0.4), accent))
        parts.append(block("Roof", (0, height, 0), (width, 0.3, depth), accent))
    parts.append(block("Sign", (0, 0, depth / 2 - 0.3), (2.4, 1.2, 0.2), COLOURS["sign"]))
    return parts


def slot_objects(f, s, node):
    pad, head, step, points, hire, staff_yaw = SLOTS[(f, s)]
    slot_name = f"Slot{s}"
    slot_world = (pad[0], 0, pad[1])
    base = f"Facilities/F{f}/{slot_name}"
    queue = [obj(f"Point{k}", (step[0] * k, 0, step[1] * k)) for k in range(points)]
    path = obj("Path", at(head, slot_world), components=[{"type": "SlotPath"}], children=queue)
    sprite = obj("Sprite", (0, 0.03, 0), rotation=[90, 0, 0],
                 components=[{"type": "SpriteRenderer", "color": COLOURS["pad"], "size": [1.6, 1.6]}])
    trigger = obj("Pad", (0, 0, 0), active=False, children=[sprite], components=[
        {"type": "BoxCollider", "isTrigger": True, "size": [1.6, 2, 1.6], "center": [0, 1, 0]},
        {"type": "SlotTrigger", "slotPath": f"{base}/Path"}])
    children = [trigger, path]
    slot = {"type": "SlotQuene", "slot": f"{base}/Pad"}
    if f == 0:
        lane = GATE_LANES[s]
        door = obj("autoDoor", at((lane + 2.4, 0, -16), slot_world), children=[
            obj("Open", (0, 0, 0), active=False, children=[block("Arm", (0, 0.9, -0.9), (0.1, 0.1, 1.6), COLOURS["door"])]),
            obj("Closed", (0, 0, 0), children=[block("Arm", (-1, 0.9, 0), (2, 0.1, 0.1), COLOURS["doorShut"])]),
        ])
        children.append(door)
        slot = {"type": "TicketGate", "slot": f"{base}/Pad", "autoDoor": f"{base}/autoDoor"}
    unlock = park_player.slot_unlock_pad(f, s, pad)
    if unlock:
        unlock["position"] = r3(at(unlock["position"], slot_world))
        children.append(unlock)
        slot["unlockRegion"] = f"{base}/{unlock['name']}"
    return obj(slot_name, at(slot_world, node), components=[slot], children=children)


def facility(row):
    f, name, centre, yaw, wx, wz, height, enter, exit_, seats, pile, main, accent = row
    node = (centre[0], 0, centre[1])
    base = f"Facilities/F{f}"
    children = [obj("enterNode", at(enter, node)), obj("exitNode", at(exit_, node))]
    if wx:
        # In the ride's own axes: W across its front, D from back to front.
        width, depth = (wz, wx) if yaw in (90, 270) else (wx, wz)
        look = ride_look(f, width, depth, height, main, accent)
        seat_nodes = []
        for k, (x, y, z, seat_yaw) in enumerate(seat_positions(f, depth)):
            seat_nodes.append(obj(f"Seat{k}", (x, y, z), rotation=[0, seat_yaw % 360, 0],
                                  children=[block("Chair", (0, -0.45, 0), (0.6, 0.4, 0.6), COLOURS["seat"])]))
        look.append(obj("Seats", children=seat_nodes))
        children.append(obj("Ride", (0, 0, 0), rotation=[0, yaw, 0], children=look))
        children.append(block("Footprint", (0, 0, 0), (wx, height, wz), None, obstacle=True))
    slots = [slot_objects(f, s, node) for s in range(3)]
    children.extend(slots)
    comp = {"type": "Facility", "facilityIdx": f, "enterNode": f"{base}/enterNode", "exitNode": f"{base}/exitNode",
            "seats": [f"{base}/Ride/Seats/Seat{k}" for k in range(seats)], "slotQuenes": [f"{base}/Slot{s}" for s in range(3)]}
    hub = park_player.facility_pile(f, pile)
    if hub:
        hub["position"] = r3(at(hub["position"], node))
        children.append(hub)
        comp["moneyHub"] = f"{base}/{hub['name']}"
    return obj(f"F{f}", node, components=[comp], children=children)


def park():
    fields = {"type": "Park", "spawnNode": "Nodes/spawnNode", "moneyNode": "Nodes/moneyNode", "downNode": "Nodes/downNode",
              "playNode": "Nodes/playNode", "joker": "Nodes/Joker", "waitNode": "Nodes/waitNode",
              "centerNode": "Nodes/centerNode", "leaveNode": "Nodes/leaveNode", "moneyBoxNode": "moneyBoxNode",
              "vipNode": "vipNode", "vipCarNode": "vipCarNode", "audioSnapNormal": "Audios/Mixers/Main:Normal",
              "audioSnapBuilding": "Audios/Mixers/Main:Building"}
    children = [ground(), gate_line(), park_nodes(), money_box_spots(), vip_stage(), vip_car_group(),
                obj("Facilities", children=[facility(row) for row in FACILITIES])]
    gate_pile = park_player.gate_pile((-10.55, -35.55))
    if gate_pile:
        children.append(gate_pile)
        fields["gateMoneyHub"] = gate_pile["name"]
    children.extend(park_player.park_children())
    music = {"type": "AudioSource", "clip": "Audios/AudioClip/park_music", "loop": True, "output": "Audios/Mixers/Main:Music"}
    return obj("Park", components=[fields, music], children=children)


def main():
    path = os.path.join(ROOT, OUT + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(park(), out, indent=1)
        out.write("\n")
    print(f"wrote {path}")


if __name__ == "__main__":
    main()
