#!/usr/bin/env python3
"""Builds the road-trip content: the 21 roads, the 14 buses, the base person and the 23 road people,
their animator controllers and the shared materials they are painted with.

Run from the repository root:  python3 tools/make_roads.py [assets folder]
The default folder is assets. The output is the same on every run (no randomness, fixed rounding).
The hazard kits and props, and where each road places them, come from tools/road_hazards.py.
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import road_hazards  # noqa: E402

# ---------------------------------------------------------------- palette and materials

PALETTE = {
    "red": (.86, .2, .2), "orange": (.95, .55, .15), "yellow": (1, .8, .1), "green": (.3, .7, .3),
    "teal": (.3, .75, .7), "blue": (.2, .45, .85), "navy": (.12, .15, .35), "purple": (.55, .25, .8),
    "pink": (1, .6, .75), "white": (.95, .95, .95), "cream": (.98, .92, .78), "grey": (.55, .56, .6),
    "dark": (.18, .18, .2), "brown": (.45, .3, .18), "khaki": (.75, .65, .4), "gold": (.95, .75, .2),
    "glass": (.6, .85, .95, .45), "black": (0, 0, 0), "shadow": (0, 0, 0, .35),
    "schoolbus": (1, .72, 0), "neon": (.1, .95, .95), "royal": (.6, .1, .2),
    "skin1": (1, .86, .72), "skin2": (.93, .74, .56), "skin3": (.72, .52, .36), "skin4": (.45, .31, .22),
    "asphalt": (.22, .22, .24), "pavement": (.55, .56, .6), "roadline": (.95, .95, .95),
    "sea": (.25, .6, .9), "leaf": (.22, .55, .25), "trunk": (.45, .3, .18), "roof": (.7, .18, .15),
    "hay": (.9, .78, .35), "steel": (.62, .66, .72),
    "Town": (.42, .68, .33), "Beach": (.93, .85, .6), "Farm": (.55, .75, .35), "City": (.5, .6, .45),
    "Works": (.7, .65, .5), "Airport": (.5, .62, .4),
}


def mat(name):
    """The resource path of a palette colour's shared material."""
    if name not in PALETTE:
        raise KeyError(name)
    return "Materials/" + name


def write_materials(root):
    for name, rgb in PALETTE.items():
        write(root / "Materials" / (name + ".json"), {"color": [r(c) for c in rgb]})


# ---------------------------------------------------------------- writing

def r(v):
    """Rounds for stable, short output; -0 becomes 0."""
    v = round(float(v), 4)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


def vec(*values):
    return [r(v) for v in values]


def dumps(value, indent=0):
    """JSON with one object of the tree per line, so a change shows as a change of its lines."""
    if isinstance(value, dict) and "children" in value:
        head = {k: v for k, v in value.items() if k != "children"}
        text = json.dumps(head, separators=(", ", ": "))[:-1]
        pad = "  " * (indent + 1)
        kids = (",\n").join(pad + dumps(c, indent + 1) for c in value["children"])
        return text + (", " if head else "") + '"children": [\n' + kids + "\n" + "  " * indent + "]}"
    return json.dumps(value, separators=(", ", ": "))


def write(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(value) + "\n")


def node(name, position=None, rotation=None, scale=None, components=None, children=None, active=None, tag=None):
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if position is not None and any(abs(c) > 1e-9 for c in position):
        o["position"] = vec(*position)
    if rotation is not None and any(abs(c) > 1e-9 for c in rotation):
        o["rotation"] = vec(*rotation)
    if scale is not None and any(abs(c - 1) > 1e-9 for c in scale):
        o["scale"] = vec(*scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def mesh(shape, colour):
    return {"type": "MeshRenderer", "shape": shape, "material": mat(colour)}


def box(name, size, position, colour, rotation=None, collider=None):
    """A box mesh of that size; collider None for none, else True (enabled) or False (disabled)."""
    comps = [mesh("Box", colour)]
    if collider is not None:
        c = {"type": "BoxCollider"}
        if not collider:
            c["enabled"] = False
        comps.append(c)
    return node(name, position, rotation, size, comps)


def cylinder(name, diameter, height, position, colour, rotation=None):
    return node(name, position, rotation, (diameter, height / 2, diameter), [mesh("Cylinder", colour)])


def sphere(name, diameter, position, colour, scale=None):
    return node(name, position, None, scale or (diameter, diameter, diameter), [mesh("Sphere", colour)])


# ---------------------------------------------------------------- roads: the path

W_R, W_D = 60.0, 3.75   # gentle bends
T_R, T_D = 30.0, 7.5    # tight bends
MACROS = {
    "J+": "WR8 WL8", "J-": "WL8 WR8",
    "K+": "TR6 TL6", "K-": "TL6 TR6",
    "D+": "TR6 S4 TL6", "D-": "TL6 S4 TR6",
}


def expand(recipe):
    out = []
    for token in recipe.split():
        out.extend(MACROS[token].split() if token in MACROS else [token])
    return out


def path_points(recipe):
    """The path's points (x, z) and the heading (degrees) after each point."""
    x, z, theta = 0.0, 0.0, 0.0
    points, headings = [(x, z)], [theta]
    for token in expand(recipe):
        kind, n = token[:-1] if token[0] != "S" else "S", int(token[2:] if token[0] != "S" else token[1:])
        if kind == "S":
            for _ in range(n):
                t = math.radians(theta)
                x, z = x + 4 * math.sin(t), z + 4 * math.cos(t)
                points.append((x, z))
                headings.append(theta)
            continue
        radius, step = (W_R, W_D) if kind[0] == "W" else (T_R, T_D)
        s = 1 if kind[1] == "R" else -1
        t = math.radians(theta)
        cx, cz = x + s * radius * math.cos(t), z - s * radius * math.sin(t)
        for _ in range(n):
            theta += s * step
            t = math.radians(theta)
            x, z = cx - s * radius * math.cos(t), cz + s * radius * math.sin(t)
            points.append((x, z))
            headings.append(theta)
    return points, headings


# ---------------------------------------------------------------- roads: the table

ROADS = [
    # (name, theme, recipe, stops)
    ("Meadow Lane", "Town", "S37 J+ S19 J- S51 K- S29", [28, 160]),
    ("Maple Street", "Town", "S42 J- S26 K+ S25 J+ S25 K- S38", [30, 110, 188]),
    ("Sandy Shore", "Beach", "S41 J+ S23 J- S23 D- S23 J+ S36", [30, 108, 186]),
    ("Clover Farm", "Farm", "S41 J- S23 J+ S25 K+ S25 J- S36", [30, 108, 186]),
    ("Market Square", "City", "S43 K+ S25 J- S23 J- S25 K+ S38", [30, 108, 186]),
    ("Rail Junction", "Works", "S39 J+ S21 K- S23 J- S21 D+ S58", [30, 100, 174]),
    ("Hospital Hill", "City", "S39 J- S19 J+ S22 K+ S22 J- S62", [30, 100, 172]),
    ("Skyport", "Airport", "S38 J+ S18 J- S19 D- S19 J+ S64", [30, 98, 168]),
    ("Build Site", "Works", "S41 K- S21 J+ S18 J+ S20 K- S66", [30, 100, 168]),
    ("Sunset Beach", "Beach", "S39 J- S19 D+ S19 J- S21 K- S64", [30, 100, 170]),
    ("Ranch Road", "Farm", "S39 J+ S21 K- S21 J- S19 J+ S66", [30, 100, 170]),
    ("Fire District", "City", "S34 J- S43 K+ S44 K- S16 K+ S55", [28, 86, 142, 198]),
    ("Campus", "Town", "S36 K+ S45 K- S43 J+ S15 K- S55", [28, 86, 142, 200]),
    ("Harbor Docks", "Works", "S34 J+ S43 K- S43 D+ S15 K- S55", [28, 86, 142, 200]),
    ("Mill Meadows", "Farm", "S34 J- S80 K+ S14 J+ S15 K- S29", [28, 86, 150, 208]),
    ("Metro Crossing", "City", "S36 K+ S45 J- S45 J+ S15 K- S55", [28, 86, 148, 206]),
    ("Airfield", "Airport", "S35 K+ S15 K- S82 K+ S72", [28, 82, 150, 200]),
    ("Medical Mile", "City", "S35 K- S15 K+ S14 J+ S62 K- S38 K+ S24", [28, 82, 160, 210]),
    ("Coastal Highway", "Beach", "S35 K- S15 K+ S14 K- S14 K+ S86 K- S24", [28, 82, 158, 206]),
    ("Boomtown", "Works", "S35 K+ S15 K- S39 K- S15 K+ S14 K- S38 K+ S24", [28, 82, 160, 210]),
    ("Grand Tour", "Town", "S34 K- S39 K+ S61 K+ S72", [28, 78, 152, 202]),
]

SCENERY_KINDS = {
    "Town": ("tree", "house", "tree"), "Beach": ("palm", "hut", "palm"), "Farm": ("tree", "barn", "hay"),
    "City": ("block", "tree", "block"), "Works": ("container", "shed", "tree"), "Airport": ("hangar", "tree", "tree"),
}


def parse_entries(text):
    """"SB@64, BK@98L" -> [("SB", 64, ""), ("BK", 98, "L")]; "WM@50 x' -26" keeps its offset."""
    out = []
    for item in (text or "").split(","):
        item = item.strip()
        if not item:
            continue
        code, rest = item.split("@")
        parts = rest.split()
        index = parts[0]
        side = index[-1] if index[-1] in "LR" else ""
        offset = float(parts[2]) if len(parts) > 2 else 0.0
        out.append((code, int(index.rstrip("LR")), side, offset))
    return out


class Road:
    def __init__(self, number):
        self.number = number
        self.name, self.theme, self.recipe, self.stops = ROADS[number - 1]
        self.points, self.headings = path_points(self.recipe)
        self.hazards = parse_entries(road_hazards.PLACEMENTS.get(number))
        self.props = parse_entries(road_hazards.PROPS.get(number))

    def right(self, i):
        t = math.radians(self.headings[i])
        return math.cos(t), -math.sin(t)

    def at(self, i, across):
        """World (x, z) of path point i moved `across` to the right of travel."""
        (x, z), (rx, rz) = self.points[i], self.right(i)
        return x + across * rx, z + across * rz


# ---------------------------------------------------------------- roads: the objects

def surface(road):
    """Asphalt, pavements and edge lines per segment; straight runs share one piece each."""
    pts, out = road.points, []
    runs, start = [], 0
    for i in range(1, len(pts)):
        straight = road.headings[i] == road.headings[start + 1 if start + 1 < len(pts) else start]
        if i > start + 1 and not (straight and road.headings[i] == road.headings[i - 1]):
            runs.append((start, i - 1))
            start = i - 1
    runs.append((start, len(pts) - 1))
    for a, b in runs:
        (x0, z0), (x1, z1) = pts[a], pts[b]
        dx, dz = x1 - x0, z1 - z0
        chord = math.hypot(dx, dz)
        yaw = math.degrees(math.atan2(dx, dz))
        mx, mz = (x0 + x1) / 2, (z0 + z1) / 2
        t = math.radians(yaw)
        rx, rz = math.cos(t), -math.sin(t)
        k = len(out) // 5
        out.append(box(f"Asphalt{k}", (8, .04, chord + .3), (mx, .02, mz), "asphalt", (0, yaw, 0)))
        for side, tag in ((-1, "L"), (1, "R")):
            out.append(box(f"Pavement{tag}{k}", (3, .12, chord + .3), (mx + side * 5.5 * rx, .06, mz + side * 5.5 * rz),
                           "pavement", (0, yaw, 0)))
        for side, tag in ((-1, "L"), (1, "R")):
            out.append(box(f"Line{tag}{k}", (.15, .05, chord + .1), (mx + side * 3.7 * rx, .045, mz + side * 3.7 * rz),
                           "roadline", (0, yaw, 0)))
    return out


def stop(k, i, road):
    x, z = road.points[i]
    shelter = node("Shelter", (12.5, 0, 0), children=[
        box("Roof", (2.2, .15, 5), (0, 2.6, 0), "blue"),
        box("Back", (.15, 2.5, 5), (.9, 1.25, 0), "glass"),
        box("Bench", (.6, .45, 3.5), (.4, .45, 0), "brown"),
    ])
    sign = node("Sign", (7.3, 0, -3.2), children=[
        cylinder("Pole", .12, 2.6, (0, 1.3, 0), "grey"),
        box("Plate", (.06, .6, .6), (0, 2.5, 0), "yellow"),
    ])
    return node(f"Stop{k}", (x, 0, z), components=[
        {"type": "BoxCollider", "isTrigger": True, "size": [10, 4, 24], "center": [0, 2, 0]},
    ], children=[node("Spot", (9, 0, 0), (0, -90, 0)), shelter, sign])


def scenery_item(kind, variant, name, x, z, yaw):
    v = variant
    parts = {
        "tree": lambda: [cylinder("Trunk", .45, 2, (0, 1, 0), "trunk"),
                         sphere("Crown", 3.6, (0, 2 + 1.5 + .2 * v, 0), "leaf")],
        "house": lambda: [box("Walls", (6, 4, 6), (0, 2, 0), ("cream", "white", "khaki", "pink")[v]),
                          box("Roof", (6.4, 1.2, 6.4), (0, 4.6, 0), "roof"),
                          box("Door", (1, 2, .1), (0, 1, 3.02), "brown")],
        "block": lambda: [box("Tower", (7, 12 - v, 7), (0, (12 - v) / 2, 0), ("grey", "steel", "cream", "blue")[v]),
                          box("Top", (7.2, .4, 7.2), (0, 12 - v + .2, 0), "dark")],
        "palm": lambda: [cylinder("Trunk", .35, 5, (0, 2.5, 0), "trunk"),
                         box("LeavesA", (4, .15, .8), (0, 5.1, 0), "leaf", (0, 30 * v, 0)),
                         box("LeavesB", (.8, .15, 4), (0, 5.1, 0), "leaf", (0, 30 * v, 0))],
        "hut": lambda: [box("Walls", (3, 2.2, 3), (0, 1.1, 0), ("khaki", "cream", "orange", "teal")[v]),
                        box("Roof", (3.4, .8, 3.4), (0, 2.6, 0), "hay")],
        "barn": lambda: [box("Walls", (7, 4, 8), (0, 2, 0), "red"),
                         box("Roof", (7.4, 1, 8.4), (0, 4.5, 0), "dark"),
                         box("Door", (3, 3, .1), (0, 1.5, 4.02), "white")],
        "hay": lambda: [cylinder("Bale", 1.6, 1.2, (0, .8, 0), "hay", (0, 0, 90)),
                        cylinder("Bale2", 1.6, 1.2, (1.8, .8, .5 * v), "hay", (0, 0, 90))],
        "container": lambda: [box("Box", (2.5, 2.6, 6), (0, 1.3, 0), ("orange", "blue", "red", "green")[v])],
        "shed": lambda: [box("Walls", (5, 3, 4), (0, 1.5, 0), ("grey", "steel", "khaki", "cream")[v]),
                         box("Roof", (5.3, .3, 4.3), (0, 3.15, 0), "dark")],
        "hangar": lambda: [box("Walls", (8, 6, 8), (0, 3, 0), ("steel", "grey", "white", "cream")[v]),
                           box("Door", (6, 5, .1), (0, 2.5, 4.02), "dark")],
    }[kind]()
    return node(name, (x, 0, z), (0, yaw, 0), children=parts)


def scenery(road):
    """Props, then the items along both sides, clear of stops, kits, props and the road itself."""
    out = [road_hazards.prop(code, i, offset, road) for code, i, _, offset in road.props]
    busy = road.stops + [h for _, h, _, _ in road.hazards]
    prop_at = [i for _, i, _, _ in road.props]
    n = len(road.points)
    kinds = SCENERY_KINDS[road.theme]
    for i in range(6, n - 6, 6):
        if any(abs(i - b) <= 8 for b in busy) or any(abs(i - p) <= 5 for p in prop_at):
            continue
        for right in (False, True):
            j = i // 6
            across = 17 + 4 * ((j + 1) % 4) if right else -(16 + 5 * (j % 3))
            x, z = road.at(i, across)
            if any(math.hypot(x - px, z - pz) < 12 for px, pz in road.points):
                continue
            yaw = road.headings[i] + (-90 if right else 90)
            kind = kinds[(j + (1 if right else 0)) % 3]
            out.append(scenery_item(kind, j % 4, f"{kind.capitalize()}{i}{'R' if right else 'L'}", x, z, yaw))
    return out


def ground(road):
    xs = [p[0] for p in road.points]
    z_end = road.points[-1][1] + 10
    x0, x1, z0 = min(xs) - 200, max(xs) + 200, -60.0
    parts = [box("Ground", (x1 - x0, 1, z_end - z0), ((x0 + x1) / 2, -.5, (z0 + z_end) / 2), road.theme,
                 collider=True)]
    if road.theme == "Beach":
        sea_end = min(xs) - 45
        parts.append(box("Sea", (sea_end - x0, .02, z_end - z0), ((x0 + sea_end) / 2, .01, (z0 + z_end) / 2), "sea"))
    return parts


def road_template(road):
    pts = road.points
    hazards = [road_hazards.kit(code, h, side, road) for code, h, side, _ in road.hazards]
    ground_parts = ground(road)
    children = [
        node("Finish", (pts[-1][0], 0, pts[-1][1])),
        node("PathLine", components=[{"type": "LineRenderer", "enabled": False, "width": .2,
                                      "points": [vec(x, 0, z) for x, z in pts]}]),
        node("CheckPoints", children=[stop(k + 1, i, road) for k, i in enumerate(road.stops)]),
        ground_parts[0],
        node("Surface", children=surface(road) + ground_parts[1:]),
        node("Scenery", children=scenery(road)),
        node("Hazards", children=hazards),
    ]
    return node(f"Road{road.number}", children=children)


# ---------------------------------------------------------------- buses

BUSES = [
    # (name, W, H, L, body, roof, stripe, extras)
    ("Mini Hopper", 2.3, 2.9, 7, "yellow", "white", "blue", "routebox"),
    ("City Blue", 2.5, 3.1, 10, "blue", "white", "yellow", ""),
    ("School Runner", 2.5, 3, 9.5, "schoolbus", "schoolbus", "dark", "bonnet stoparm"),
    ("Green Line", 2.5, 3.2, 10.5, "green", "white", "white", "battery"),
    ("Trolley Classic", 2.5, 3.2, 10.5, "red", "cream", "cream", "poles"),
    ("Night Owl", 2.5, 3.1, 10, "navy", "navy", "neon", "neon"),
    ("Beach Camper", 2.3, 2.9, 7.5, "teal", "white", "orange", "surfboard"),
    ("Ice Cream Bus", 2.4, 3, 8.5, "pink", "white", "brown", "cone"),
    ("Safari Rover", 2.5, 3, 9, "khaki", "brown", "dark", "rack"),
    ("Party Bus", 2.5, 3.3, 11, "purple", "purple", "pink", "lights disco"),
    ("Fire Rescue", 2.5, 3.2, 10.5, "red", "white", "white", "lightbar ladder"),
    ("Coach Cruiser", 2.55, 3.6, 12, "grey", "dark", "orange", ""),
    ("Double Decker", 2.55, 4.4, 10.5, "red", "red", "cream", "decks"),
    ("Royal Gold", 2.6, 4.6, 12, "gold", "royal", "white", "decks crown"),
]


def bus_extras(extras, w, h, l):
    out = []
    for extra in extras.split():
        if extra == "routebox":
            out.append(box("RouteBox", (1.2, .35, .1), (0, h - .7, l / 2 + .05), "dark", collider=False))
        elif extra == "bonnet":
            out.append(box("Bonnet", (w - .2, .9, 1.2), (0, .9, l / 2 + .6), "schoolbus", collider=False))
        elif extra == "stoparm":
            out.append(box("StopArm", (.05, .5, .5), (-w / 2 - .05, 1.5, l / 2 - 1.5), "red", collider=False))
        elif extra == "battery":
            out.append(box("BatteryPod", (w - .6, .35, l / 3), (0, h + .17, -l / 6), "white", collider=False))
        elif extra == "poles":
            for k, x in enumerate((-.5, .5)):
                out.append(box(f"Pole{k + 1}", (.06, 1.2, .06), (x, h + .6, -l / 4), "dark", (-40, 0, 0), collider=False))
        elif extra == "neon":
            for k, x in enumerate((-w / 2 + .05, w / 2 - .05)):
                out.append(box(f"Neon{k + 1}", (.08, .08, l), (x, h + .02, 0), "neon", collider=False))
        elif extra == "surfboard":
            out.append(box("Surfboard", (.6, .08, l - 1.5), (0, h + .1, 0), "orange", collider=False))
        elif extra == "cone":
            out.append(box("Cone", (.9, 1.4, .9), (0, h + .7, l / 2 - 2), "cream", collider=False))
        elif extra == "rack":
            out.append(box("Rack", (w - .2, .2, l - 2), (0, h + .15, 0), "dark", collider=False))
        elif extra == "lights":
            for k in range(4):
                out.append(box(f"Light{k + 1}", (.3, .15, .3), (0, h + .08, -l / 2 + 1.5 + k * (l - 3) / 3),
                               ("yellow", "pink", "teal", "orange")[k], collider=False))
        elif extra == "disco":
            out.append(box("DiscoBall", (.5, .5, .5), (0, h + .45, 0), "white", collider=False))
        elif extra == "lightbar":
            out.append(box("LightBar", (w - .8, .2, .4), (0, h + .1, l / 2 - 1), "blue", collider=False))
        elif extra == "ladder":
            out.append(box("Ladder", (.6, .1, l - 2), (.4, h + .05, -.5), "steel", collider=False))
        elif extra == "crown":
            out.append(box("Crown", (1, .5, 1), (0, h + .25, 0), "gold", collider=False))
    return out


def bus_template(n):
    name, w, h, l, body, roof, stripe, extras = BUSES[n]
    parts = [
        box("Chassis", (w, .5, l), (0, .55, 0), "dark", collider=False),
        box("Skirt", (w, .8, l), (0, 1.2, 0), body, collider=False),
        box("Stripe", (w + .02, .16, l + .02), (0, 1.6, 0), stripe, collider=False),
    ]
    if "decks" in extras:
        parts += [box("GlassLow", (w, 1, l - .3), (0, 2.1, 0), "glass", collider=False),
                  box("Deck", (w, .5, l), (0, 2.85, 0), body, collider=False),
                  box("GlassHigh", (w, h - .5 - 3.1, l - .3), (0, (3.1 + h - .5) / 2, 0), "glass", collider=False)]
    else:
        parts.append(box("Glass", (w, h - 2.1, l - .3), (0, 1.6 + (h - 2.1) / 2, 0), "glass", collider=False))
    parts += [
        box("Roof", (w, .5, l), (0, h - .25, 0), roof, collider=False),
        box("BumperF", (w + .05, .3, .2), (0, .6, l / 2 + .1), "dark", collider=False),
        box("BumperR", (w + .05, .3, .2), (0, .6, -l / 2 - .1), "dark", collider=False),
        box("LampL", (.4, .25, .06), (-w / 2 + .4, 1.0, l / 2 + .03), "yellow", collider=False),
        box("LampR", (.4, .25, .06), (w / 2 - .4, 1.0, l / 2 + .03), "yellow", collider=False),
    ]
    axles = [l / 2 - 1.7, -(l / 2 - 1.7)] + ([-(l / 2 - 3)] if l >= 11.5 else [])
    for a, z in enumerate(axles):
        for side, tag in ((-1, "L"), (1, "R")):
            parts.append(box(f"Wheel{tag}{a + 1}", (.36, .9, .9), (side * (w / 2 - .1), .45, z), "black", collider=False))
    parts.append(box("DoorPanel", (.06, 1.9, 1.1), (w / 2 + .03, 1.55, l / 2 - 2), "glass", collider=False))
    parts += bus_extras(extras, w, h, l)
    inner = node("Bus", children=[
        node("Body", children=parts),
        node("Sits", (0, .5, -.4), components=[
            {"type": "BoxCollider", "enabled": False, "size": vec(w - .7, 1, l - 3.4)}]),
        node("door", (w / 2, 0, l / 2 - 2)),
        node("Getoff", (w / 2 + .8, 0, l / 2 - 2)),
    ])
    return node(f"Bus{n}", components=[
        {"type": "BoxCollider", "size": vec(w, h - .3, l), "center": vec(0, (h + .3) / 2, 0)},
        {"type": "Rigidbody", "isKinematic": True, "mass": 1000, "useGravity": False},
        {"type": "Animator", "controller": "Animations/BusDoor"},
    ], children=[
        node("EmoteAnchor", (0, h + 1, 0)),
        box("Shadow", (w + .4, .02, l + .4), (0, .01, 0), "shadow"),
        node("Fx"),
        inner,
    ])


# ---------------------------------------------------------------- people

BONES = [
    # name, parent, pivot, shape, size, y offset, mass, twist (lo, hi), swing
    ("Hips", None, (0, .92, 0), "box", (.4, .22, .26), 0, 2, None, None),
    ("Spine", "Hips", (0, 1.02, 0), "capsule", (.42, .58, .42), .27, 2.5, (-20, 20), 30),
    ("Head", "Spine", (0, 1.5, 0), "sphere", (.36, .36, .36), .16, 1, (-40, 40), 30),
    ("UpperArmL", "Spine", (-.29, 1.44, 0), "box", (.12, .3, .12), -.15, .5, (-70, 10), 60),
    ("LowerArmL", "UpperArmL", (-.29, 1.14, 0), "box", (.1, .28, .1), -.14, .4, (-90, 0), 10),
    ("UpperArmR", "Spine", (.29, 1.44, 0), "box", (.12, .3, .12), -.15, .5, (-70, 10), 60),
    ("LowerArmR", "UpperArmR", (.29, 1.14, 0), "box", (.1, .28, .1), -.14, .4, (-90, 0), 10),
    ("UpperLegL", "Hips", (-.11, .84, 0), "box", (.15, .42, .15), -.21, 1, (-20, 70), 30),
    ("LowerLegL", "UpperLegL", (-.11, .42, 0), "box", (.13, .42, .13), -.21, .8, (-90, 0), 5),
    ("UpperLegR", "Hips", (.11, .84, 0), "box", (.15, .42, .15), -.21, 1, (-20, 70), 30),
    ("LowerLegR", "UpperLegR", (.11, .42, 0), "box", (.13, .42, .13), -.21, .8, (-90, 0), 5),
]
PART_OF = {"Head": "skin", "LowerArmL": "skin", "LowerArmR": "skin", "Spine": "top", "UpperArmL": "top",
           "UpperArmR": "top", "Hips": "bottom", "UpperLegL": "bottom", "UpperLegR": "bottom",
           "LowerLegL": "bottom", "LowerLegR": "bottom"}


def bone_paths():
    """Each bone's path from the person's root, e.g. "Model/Hips/Spine/Head"."""
    paths = {}
    for b in BONES:
        paths[b[0]] = (paths[b[1]] if b[1] else "Model") + "/" + b[0]
    return paths


def person_bone(b, kids, colours):
    """One bone: its body, collider, joint to its parent and the mesh child that draws it."""
    name, parent, pivot, shape, size, dy, mass, twist, swing = b
    parent_pivot = next(p[2] for p in BONES if p[0] == parent) if parent else (0, 0, 0)
    local = tuple(pivot[i] - parent_pivot[i] for i in range(3))
    comps = [{"type": "Rigidbody", "isKinematic": True, "mass": mass}]
    if shape == "box":
        comps.append({"type": "BoxCollider", "size": vec(*size), "center": vec(0, dy, 0)})
        shape_mesh = node("Mesh", (0, dy, 0), None, size, [mesh("Box", colours[PART_OF[name]])])
    elif shape == "capsule":
        comps.append({"type": "CapsuleCollider", "radius": r(size[0] / 2), "height": r(size[1]), "center": vec(0, dy, 0)})
        shape_mesh = node("Mesh", (0, dy, 0), None, (size[0], size[1] / 2, size[2]), [mesh("Capsule", colours[PART_OF[name]])])
    else:
        comps.append({"type": "SphereCollider", "radius": r(size[0] / 2), "center": vec(0, dy, 0)})
        shape_mesh = node("Mesh", (0, dy, 0), None, size, [mesh("Sphere", colours[PART_OF[name]])])
    if name != "Hips":
        comps[1]["enabled"] = False
        comps.append({"type": "CharacterJoint", "connectedBody": bone_paths()[parent],
                      "twistLimit": r(max(abs(twist[0]), abs(twist[1]))), "swingLimit": r(swing)})
    return node(name, local, components=comps, children=[shape_mesh] + kids)


def person_skeleton(colours):
    """The bones from Hips down; Head and Spine also carry every look's extra, hidden."""
    built = {}
    for b in reversed(BONES):
        kids = [built.pop(c[0]) for c in BONES if c[1] == b[0]]
        extras = [dict(o, active=False) for where, o in EXTRAS.values() if where == b[0]]
        built[b[0]] = person_bone(b, list(reversed(kids)) + extras, colours)
    return built["Hips"]


def base_person():
    colours = {"skin": "skin1", "top": "white", "bottom": "navy"}
    model = node("Model", components=[{"type": "Animator", "controller": "Animations/Person"}], children=[
        node("Pow", (0, 1.2, 0), active=False, children=[
            box("BurstA", (.9, .9, .08), (0, 0, 0), "yellow", (0, 0, 45)),
            box("BurstB", (.9, .9, .08), (0, 0, 0), "yellow")]),
        person_skeleton(colours),
        node("Balloon", active=False, components=[{"type": "Balloon", "ballRenderer": "Model/Balloon/Ball"}], children=[
            sphere("Ball", .7, (.35, 2.55, 0), "red", (.7, .8, .7)),
            box("String", (.02, .9, .02), (.3, 1.75, 0), "white")]),
        node("VipTag", (0, 2.35, 0), active=False, children=[
            box("Plate", (.7, .3, .05), (0, 0, 0), "gold"),
            node("Text", (0, 0, -.03), (0, 180, 0),
                 components=[{"type": "TextMesh", "text": "VIP", "size": .22, "color": "#2E1F00"}])]),
    ])
    return node("Person", children=[model])


# (skin, top, bottom, extra, scale)
LOOKS = [
    ("skin1", "white", "navy", "tie", 1), ("skin2", "red", "blue", "backpack", .95),
    ("skin1", "pink", "grey", "glasses", .9), ("skin3", "khaki", "brown", "cap", .95),
    ("skin2", "yellow", "blue", "cap", .7), ("skin4", "green", "dark", "headband", 1),
    ("skin1", "teal", "khaki", "strawhat", 1), ("skin3", "orange", "green", "pack", 1.05),
    ("skin2", "purple", "dark", "handbag", 1), ("skin4", "grey", "grey", "", 1),
    ("skin1", "white", "dark", "beret", .95), ("skin2", "dark", "blue", "crest", 1),
    ("skin3", "white", "white", "", 1), ("skin2", "green", "brown", "strawhat", 1.05),
    ("skin4", "blue", "grey", "beanie", .9), ("skin1", "brown", "dark", "guitar", 1),
    ("skin3", "red", "blue", "ponytail", 1), ("skin1", "blue", "khaki", "beard", 1.1),
    ("skin2", "white", "dark", "headphones", .9), ("skin4", "white", "dark", "toque", 1.05),
    ("skin1", "blue", "navy", "satchel", 1), ("skin3", "yellow", "green", "", (1.2, 1, 1.2)),
    ("brown", "brown", "brown", "ears", 1.1),
]


def extra(name, *parts):
    return node(name, children=list(parts))


# Each look's extra: the bone it hangs on and its meshes. The base person carries them all hidden
# (an extending template can change objects but not add them) and each look shows its own.
EXTRAS = {
    "tie": ("Spine", extra("Tie", box("Knot", (.08, .3, .03), (0, .3, .22), "red"))),
    "backpack": ("Spine", extra("Backpack", box("Bag", (.34, .4, .16), (0, .3, -.28), "blue"))),
    "pack": ("Spine", extra("Pack", box("Bag", (.38, .55, .22), (0, .32, -.3), "green"))),
    "glasses": ("Head", extra("Glasses", box("Frame", (.3, .06, .03), (0, .18, .18), "dark"))),
    "cap": ("Head", extra("Cap", cylinder("Top", .38, .12, (0, .33, 0), "red"),
                          box("Peak", (.24, .03, .18), (0, .29, .2), "red"))),
    "headband": ("Head", extra("Headband", cylinder("Band", .38, .06, (0, .25, 0), "red"))),
    "strawhat": ("Head", extra("StrawHat", cylinder("Brim", .62, .03, (0, .3, 0), "hay"),
                               cylinder("Top", .34, .14, (0, .37, 0), "hay"))),
    "handbag": ("Spine", extra("Handbag", box("Bag", (.1, .22, .28), (.34, -.05, 0), "pink"))),
    "beret": ("Head", extra("Beret", cylinder("Top", .4, .08, (0, .33, 0), "dark"))),
    "crest": ("Head", extra("Crest", box("Hair", (.06, .16, .3), (0, .38, 0), "pink"))),
    "beanie": ("Head", extra("Beanie", sphere("Top", .37, (0, .26, 0), "orange", (.37, .26, .37)))),
    "guitar": ("Spine", extra("GuitarCase", box("Case", (.34, .8, .12), (0, .25, -.26), "dark", (0, 0, 20)))),
    "ponytail": ("Head", extra("Ponytail", box("Hair", (.1, .25, .1), (0, .12, -.2), "brown"))),
    "beard": ("Head", extra("Beard", box("Hair", (.24, .14, .1), (0, .04, .15), "brown"))),
    "headphones": ("Head", extra("Headphones", box("Band", (.42, .06, .08), (0, .33, 0), "dark"))),
    "toque": ("Head", extra("Toque", cylinder("Top", .32, .3, (0, .42, 0), "white"))),
    "satchel": ("Spine", extra("Satchel", box("Bag", (.12, .26, .3), (-.3, 0, 0), "brown"))),
    "ears": ("Head", extra("Ears", sphere("EarL", .14, (-.14, .32, 0), "brown"),
                           sphere("EarR", .14, (.14, .32, 0), "brown"))),
}


def override_tree(path, leaf):
    """A nested override reaching the object at `path` (slash-separated) with the given keys."""
    names = path.split("/")
    o = dict({"name": names[-1]}, **leaf)
    for name in reversed(names[:-1]):
        o = {"name": name, "children": [o]}
    return o


def merge_overrides(trees):
    """Merges override trees that share their upper objects."""
    out = []
    for t in trees:
        same = next((o for o in out if o["name"] == t["name"]), None)
        if same is None:
            out.append(json.loads(json.dumps(t)))
            continue
        for k, v in t.items():
            if k == "children":
                same["children"] = merge_overrides(same.get("children", []) + v)
            elif k != "name":
                same[k] = v
    return out


def road_person(n):
    skin, top, bottom, extra, scale = LOOKS[n - 1]
    colours = {"skin": skin, "top": top, "bottom": bottom}
    paths = bone_paths()
    trees = []
    for b in BONES:
        trees.append(override_tree(paths[b[0]] + "/Mesh",
                                   {"components": [{"type": "MeshRenderer", "material": mat(colours[PART_OF[b[0]]])}]}))
    if extra in EXTRAS:
        where, shown = EXTRAS[extra]
        trees.append(override_tree(paths[where] + "/" + shown["name"], {"active": True}))
    model_children = merge_overrides(trees)
    s = scale if isinstance(scale, tuple) else (scale, scale, scale)
    o = {"template": "Prefabs/Base/Person", "name": f"PeoPleBus{n}"}
    if any(abs(c - 1) > 1e-9 for c in s):
        o["scale"] = vec(*s)
    # The park enables both when the person becomes a tourist.
    o["components"] = [{"type": "Tourist", "enabled": False, "boneNode": "Model/Hips", "balloon": "Model/Balloon",
                        "vipTag": "Model/VipTag"},
                       {"type": "NavMeshAgent", "enabled": False}]
    o["children"] = model_children
    return o


# ---------------------------------------------------------------- animator controllers
# (the people's "Animations/Person" and "Animations/PersonLimp" come with tools/road_hazards.py)

ANIMATIONS = {
    "BusDoor": {"defaultState": "Closed", "states": [{"name": "Closed"}, {"name": "Open", "length": .25}],
                "parameters": [{"name": "isOpen", "type": "bool"}]},
}


# ---------------------------------------------------------------- main

def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("assets")
    write_materials(root)
    for name, record in ANIMATIONS.items():
        write(root / "Animations" / (name + ".json"), record)
    base = base_person()
    write(root / "Prefabs" / "Base" / "Person.json", base)
    for n in range(1, len(LOOKS) + 1):
        write(root / "Prefabs" / "PeoPleBus" / f"{n}.json", road_person(n))
    for n in range(len(BUSES)):
        write(root / "Prefabs" / "Bus" / f"{n}.json", bus_template(n))
    for n in range(1, len(ROADS) + 1):
        write(root / "Prefabs" / "Road" / f"{n}.json", road_template(Road(n)))


if __name__ == "__main__":
    main()
