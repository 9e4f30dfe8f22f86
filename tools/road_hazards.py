#!/usr/bin/env python3
"""The road hazards: the kit templates under assets/Prefabs/Hazards/ and where each road places them.

Run it to write the kit templates:  python3 tools/road_hazards.py
tools/make_roads.py reads this module: PLACEMENTS and PROPS keep the scenery clear of the kits, and
kit() / prop() give the objects it puts under a road's "Hazards" and "Scenery".
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
KIT_DIR = "Prefabs/Hazards"

PALETTE = {
    "red": [.86, .2, .2], "orange": [.95, .55, .15], "yellow": [1, .8, .1], "green": [.3, .7, .3],
    "teal": [.3, .75, .7], "blue": [.2, .45, .85], "navy": [.12, .15, .35], "purple": [.55, .25, .8],
    "pink": [1, .6, .75], "white": [.95, .95, .95], "cream": [.98, .92, .78], "grey": [.55, .56, .6],
    "dark": [.18, .18, .2], "brown": [.45, .3, .18], "khaki": [.75, .65, .4], "gold": [.95, .75, .2],
    "skin": [1, .86, .72], "lampRed": [1, .1, .1], "lampGreen": [.1, 1, .3], "asphalt": [.25, .25, .28],
}

# road number -> hazard placements, as on the roads table: "code@h" plus the side (L or R) where the kit has one
PLACEMENTS = {
    1: "SB@64, BK@98L, SB@132",
    2: "BK@72R, CX2@150",
    3: "CR@70L, SW@148L",
    4: "BU@70L, FC@148R",
    5: "FF@70R, CX2@148",
    6: "WK@66L, TR@140, CX1@204",
    7: "HP@66R, CX2@138, HP@206L",
    8: "CX2@64, HE@134, FF@204L",
    9: "WK@66R, CN@134, WK@204L",
    10: "CR@66R, SW@136L, HW1@204",
    11: "BU@66R, FC@136L, TR@208",
    12: "FF@58L, HW1@114, CN@170, FF@228R",
    13: "BK@58L, CX3@114, HP@172R, BK@230R",
    14: "CR@58L, CN@114, CR@172R, HW2@230",
    15: "BU@58L, SB@104, CX2@124, FC@180L",
    16: "BK@58R, TR@118, WK@178L, HW2@236",
    17: "FF@56R, CX4@106, HE@128, WK@176L, CX2@224",
    18: "HP@56L, TR@112, HW1@136, CN@186, HP@236R",
    19: "SW@56L, HW2@108, CR@134R, HE@182, CR@232L",
    20: "WK@56L, CN@106, TR@134, FC@186R, BU@236L",
    21: "BK@54L, TR@106, HP@130R, HW2@178, HE@226",
}

# road number -> props ("code@i", plus "x'" offsets for wind mills)
PROPS = {
    4: "WM@50 x' -26, WM@166 x' 28",
    8: "BP@84, AR@118",
    11: "WM@84 x' -26",
    15: "WM@44 x' 28, WM@194 x' 28",
    17: "AR@94, BP@163",
}

# How many path points before the hazard its trigger stands; None: the kit has no trigger to place.
TRIGGER_BACK = {"BK": 14, "FF": 14, "HP": 14, "CR": 14, "SW": 14, "WK": 16, "BU": 12, "FC": 12, "TR": 20}
SIDED = ("BK", "FF", "HP", "CR", "SW", "WK", "BU", "FC")


# ---- building blocks -------------------------------------------------------------------------------

def node(name, pos=None, yaw=None, rot=None, scale=None, tag=None, active=None, comps=None, children=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None and any(abs(v) > 1e-9 for v in pos):
        o["position"] = [round(v, 4) for v in pos]
    if rot is None and yaw:
        rot = [0, yaw, 0]
    if rot is not None:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = scale if isinstance(scale, list) else [scale] * 3
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def mesh(name, size, pos, color, shape="Box", rot=None):
    rgb = PALETTE[color] if isinstance(color, str) else color
    return node(name, pos=pos, rot=rot, scale=list(size),
                comps=[{"type": "MeshRenderer", "shape": shape, "material": {"color": rgb}}])


def box_trigger(size, center):
    return {"type": "BoxCollider", "size": list(size), "center": list(center), "isTrigger": True}


def assign(trap_type):
    return {"type": "AssignTrapType", "currentTrapType": trap_type}


def trigger_child(component="TriggerTrap", pos=(0, 0, 0)):
    return node("Trigger", pos=pos, comps=[box_trigger((12, 4, 4), (0, 2, 0)), {"type": component}])


def figure(top, bottom, controller="Animations/Person", hat=None, extra=None, skin="skin"):
    """A walking person's model: legs, body and head under one animated node."""
    parts = [mesh("Legs", (.34, .84, .24), (0, .42, 0), bottom),
             mesh("Body", (.46, .6, .3), (0, 1.14, 0), top),
             mesh("Head", (.36, .36, .36), (0, 1.62, 0), skin, shape="Sphere")]
    if hat:
        parts.append(mesh("Hat", (.4, .14, .4), (0, 1.82, 0), hat, shape="Cylinder"))
    if extra:
        parts.append(extra)
    return node("Model", comps=[{"type": "Animator", "controller": controller}], children=parts)


def person(name, pos, yaw, model, scale=None):
    return node(name, pos=pos, yaw=yaw, tag="Trap", scale=scale,
                comps=[{"type": "CapsuleCollider", "radius": .5, "height": 1.8, "center": [0, .9, 0], "isTrigger": True}],
                children=[model])


def mirrored(x, side):
    return x if side == "L" else -x


# ---- the kits ---------------------------------------------------------------------------------------

BK_SPOTS = [(-12, 1.5), (-12, -1.5), (-14, -3), (-14, 0), (-14, 3), (-16, 0)]


def crowd_kit(code, side, component, trap_type, members, end, decor=(), extra_fields=None):
    yaw = 90 if side == "L" else -90
    fields = {"type": component, "peoples": [m["name"] for m in members], "EndPos": "EndPos"}
    fields.update(extra_fields or {})
    for m in members:
        m["position"] = [mirrored(m["position"][0], side)] + m["position"][1:]
        m["rotation"] = [0, yaw, 0]
    decor = [dict(d, position=[mirrored(d.get("position", [0, 0, 0])[0], side)] + d.get("position", [0, 0, 0])[1:])
             for d in decor]
    children = members + [node("EndPos", pos=(mirrored(end[0], side), 0, end[2])), trigger_child()] + list(decor)
    return node(f"{code}_{side}", comps=[fields, assign(trap_type)], children=children)


def kit_bk(side):
    players = [person(f"M{j}", (x, 0, z), 90, figure("orange", "white"), scale=1.1) for j, (x, z) in enumerate(BK_SPOTS)]
    court = mesh("Court", (14, .05, 10), (-30, .03, 0), "teal")
    return crowd_kit("BK", side, "CrowdAIBasketball", "PeoPleTrap", players, (14, 0, 0), [court])


def kit_ff(side):
    crew = [person(f"M{j}", (x, 0, z), 90, figure("red", "dark", hat="yellow")) for j, (x, z) in enumerate(BK_SPOTS[:5])]
    house = mesh("BurningHouse", (7, 6, 7), (28, 3, 0), "cream")
    truck = mesh("FireTruck", (2.5, 2.6, 8), (-24, 1.3, 0), "red")
    return crowd_kit("FF", side, "CrowdAIFireFighter", "PeoPleTrap", crew, (14, 0, 0), [house, truck])


def kit_hp(side):
    patients = []
    for j, (x, z) in enumerate(BK_SPOTS):
        lame = j % 2 == 0
        crutch = mesh("Crutch", (.08, 1.3, .08), (.32, .65, 0), "grey") if lame else None
        controller = "Animations/PersonLimp" if lame else "Animations/Person"
        patients.append(person(f"M{j}", (x, 0, z), 90, figure("cream", "cream", controller, extra=crutch)))
    hospital = mesh("Hospital", (10, 8, 12), (30, 4, 0), "white")
    return crowd_kit("HP", side, "CrowdAIHospitle", "PeoPleTrap", patients, (14, 0, 0), [hospital],
                     {"lameController": "Animations/PersonLimp"})


def crab(name, pos):
    model = node("Model", comps=[{"type": "Animator", "controller": "Animations/Crab"}],
                 children=[mesh("Shell", (.9, .35, .6), (0, .22, 0), "orange"),
                           mesh("ClawL", (.22, .16, .22), (-.5, .2, .3), "red"),
                           mesh("ClawR", (.22, .16, .22), (.5, .2, .3), "red")])
    # The crab walks sideways: its wide side faces its path.
    return node(name, pos=pos, tag="Trap", comps=[box_trigger((1, .6, .8), (0, .3, 0))], children=[model])


def kit_cr(side):
    spots = [(x, z) for x in (-12, -13.5, -15, -16.5) for z in (1, -1)]
    crabs = [crab(f"C{j}", (x, 0, z)) for j, (x, z) in enumerate(spots)]
    return crowd_kit("CR", side, "CrowdAICrab", "SmallAnimalTrap", crabs, (14, 0, 0))


def kit_sw(side):
    spots = [(-12, -3), (-13, -1.8), (-14, -.6), (-12.5, .6), (-13.5, 1.8), (-14.5, 3)]
    looks = [("red", "red"), ("blue", "blue"), ("yellow", "pink")]
    swimmers = []
    for j, (x, z) in enumerate(spots):
        m = person(f"M{j}", (x, 0, z), 90, figure(*looks[0]))
        m["children"] = [dict(figure(top, bottom), name=f"Look{n}") for n, (top, bottom) in enumerate(looks)]
        swimmers.append(m)
    return crowd_kit("SW", side, "CrowdAlFireSwimmer", "PeoPleTrap", swimmers, (14, 0, 0))


def kit_wk(side):
    spots = [(-16, -2), (-16, 0), (-16, 2), (-17.5, 1), (-17.5, -1)]
    workers = [person(f"M{j}", (x, 0, z), 90, figure("orange", "navy", hat="yellow")) for j, (x, z) in enumerate(spots)]
    cones = [mesh(f"Cone{n}", (.4, .7, .4), (-6, .35, z), "orange", shape="Cylinder") for n, z in enumerate((-3, 0, 3))]
    return crowd_kit("WK", side, "CrowdAlWorker", "PeoPleTrap", workers, (-7, 0, 0), cones)


def bull(name, pos):
    model = node("Model", comps=[{"type": "Animator", "controller": "Animations/Bull"}], children=[
        mesh("Body", (1.2, 1, 2.2), (0, 1.1, 0), "dark"),
        mesh("Head", (.7, .7, .8), (0, 1.4, 1.4), "dark"),
        mesh("HornL", (.5, .12, .12), (-.45, 1.8, 1.5), "cream"),
        mesh("HornR", (.5, .12, .12), (.45, 1.8, 1.5), "cream"),
    ] + [mesh(f"Leg{n}", (.22, .6, .22), (sx * .4, .3, sz * .8), "dark") for n, (sx, sz) in
         enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))])
    return node(name, pos=pos, tag="Trap",
                comps=[box_trigger((1.3, 1.6, 2.6), (0, .9, 0)), {"type": "Rigidbody", "mass": 1, "isKinematic": True}],
                children=[model])


def kit_bu(side):
    spots = [(x, z) for x in (-8, -11, -14) for z in (2.5, -2.5)]
    herd = [bull(f"B{j}", (x, 0, z)) for j, (x, z) in enumerate(spots)]
    fence = mesh("Fence", (.2, 1.2, 16), (-22, .6, 0), "brown")
    return crowd_kit("BU", side, "CrowdAlBulls", "BigAnimalTrap", herd, (30, 0, 0), [fence])


def kit_fc(side):
    tractor = node("Tractor", pos=(-16, 0, 0), yaw=90, tag="Trap",
                   comps=[box_trigger((2.4, 2.6, 4), (0, 1.3, 0))],
                   children=[mesh("Body", (2, 1.4, 3.6), (0, 1.2, 0), "green"),
                             mesh("Cab", (1.6, 1.2, 1.4), (0, 2.5, -.6), [.6, .85, .95]),
                             mesh("WheelL", (.5, 1.6, 1.6), (-1.1, .8, -.9), "dark", shape="Cylinder", rot=[0, 0, 90]),
                             mesh("WheelR", (.5, 1.6, 1.6), (1.1, .8, -.9), "dark", shape="Cylinder", rot=[0, 0, 90])])
    hay = mesh("Hay", (1.6, 1.6, 1.6), (-24, .8, 4), "khaki", shape="Cylinder", rot=[90, 0, 0])
    group = crowd_kit("FC", side, "CrowdAlFarm", "IndestructibleTrap", [tractor], (16, 0, 0), [hay], {"car": "Tractor"})
    group["components"][0]["peoples"] = []
    return group


def lamp(name, x, y, color):
    return node(name, pos=(x, y, -.3), active=False,
                children=[mesh("Bulb", (.5, .5, .5), (0, 0, 0), color, shape="Sphere")])


def post(name, x, side):
    lamps = [lamp(f"{side}leftR", -.4, 3.3, "lampRed"), lamp(f"{side}rightR", .4, 3.3, "lampRed"),
             lamp(f"{side}leftG", -.4, 2.6, "lampGreen"), lamp(f"{side}rightG", .4, 2.6, "lampGreen")]
    return node(name, pos=(x, 0, -4), children=[mesh("Pole", (.25, 3.8, .25), (0, 1.9, 0), "grey", shape="Cylinder")] + lamps)


def kit_tr():
    cars = [node(n, pos=(x, 0, 0), tag="Trap", comps=[box_trigger((13.4, 4, 3.2), (0, 2, 0))],
                 children=[mesh("Shell", (13.4, 4, 3.2), (0, 2, 0), c)])
            for n, x, c in (("Loco", 21, "red"), ("Car1", 7, "blue"), ("Car2", -7, "blue"), ("Car3", -21, "blue"))]
    lamps = {f"{s}{lr}{c}": f"Post{'L' if s == 'left' else 'R'}/{s}{lr}{c}"
             for s in ("left", "right") for lr in ("left", "right") for c in ("R", "G")}
    fields = {"type": "TrainSlow", "train": "Train", "endPosTranform": "TrainEnd"}
    fields.update(dict(sorted(lamps.items())))
    return node("TR", comps=[fields, assign("IndestructibleTrap")], children=[
        trigger_child("Trap_TrainSlow.TriggerTrap"),
        mesh("Track", (400, .06, 3.6), (0, .03, 0), "brown"),
        node("Train", pos=(-150, 0, 0), children=cars),
        node("TrainEnd", pos=(150, 0, 0)),
        post("PostL", -6, "left"), post("PostR", 6, "right"),
    ])


def kit_he():
    airframe = node("Airframe", children=[
        mesh("Body", (2.4, 2.2, 5), (0, 1.5, 0), "navy"),
        node("Rotor", pos=(0, 2.8, 0), children=[mesh("Blade1", (9, .08, .4), (0, 0, 0), "dark"),
                                                 mesh("Blade2", (.4, .08, 9), (0, 0, 0), "dark")]),
        mesh("Tail", (.4, .4, 4), (0, 1.8, -4.2), "navy"),
        mesh("SkidL", (.12, .12, 4.6), (-1, .2, 0), "grey"),
        mesh("SkidR", (.12, .12, 4.6), (1, .2, 0), "grey"),
    ])
    heli = node("Heli", tag="Trap",
                comps=[{"type": "CrowdAIHelicopter"}, {"type": "WindMill"}, assign("DisappearTrap"),
                       box_trigger((7, 2.6, 2.2), (0, 1.5, 0))],
                children=[airframe, trigger_child(pos=(0, 0, -20))])
    pad = mesh("Helipad", (8, .05, 8), (0, .03, 0), "grey", shape="Cylinder")
    return node("HE", children=[pad, heli])


CX_CARS = [("Car1", -30, -2, 90, "red"), ("Car2", 10, 2, -90, "blue"), ("Car3", 30, -2, 90, "white"),
           ("Car4", -50, 2, -90, "green")]


def car_body(color):
    return [mesh("Body", (1.9, .9, 4.3), (0, .65, 0), color), mesh("Cabin", (1.7, .7, 2.2), (0, 1.35, -.2), [.6, .85, .95])]


def kit_cx(n):
    cars = [node(name, pos=(x, 0, z), yaw=yaw, tag="Trap",
                 comps=[{"type": "CarOnCross", "distance": 60}, box_trigger((2, 1.6, 4.4), (0, .8, 0))],
                 children=car_body(color))
            for name, x, z, yaw, color in CX_CARS[:n]]
    return node(f"CX{n}", comps=[assign("IndestructibleTrap")],
                children=[mesh("Strip", (230, .04, 8), (0, .02, 0), "asphalt")] + cars)


LOOKS = [("Sedan", "red", (1.9, .9, 4.3)), ("Van", "white", (2, 1.7, 4.5)), ("Taxi", "yellow", (1.9, .9, 4.3)),
         ("Pickup", "blue", (2, 1.1, 4.5))]


def lane(name, z, xs, yaw, start, end):
    vehicles = []
    for j, x in enumerate(xs):
        models = node("Models", children=[node(look, children=[mesh("Body", size, (0, size[1] / 2 + .2, 0), color)])
                                          for look, color, size in LOOKS])
        vehicles.append(node(f"V{j}", pos=(x, 0, 0), yaw=yaw, tag="Trap",
                             comps=[box_trigger((2.1, 1.9, 4.6), (0, .95, 0))], children=[models]))
    vehicles += [node("StartPos", pos=(start, 0, 0)), node("EndPos", pos=(end, 0, 0))]
    return node(name, pos=(0, 0, z), comps=[{"type": "Highway"}], children=[node("Vehicle", children=vehicles)])


def kit_hw(n):
    lanes = [lane("LaneA", -2, (-72, -36, 0, 36), 90, -72, 72)]
    if n == 2:
        lanes.append(lane("LaneB", 2, (6, 42, -30, -66), -90, 72, -72))
    return node(f"HW{n}", comps=[assign("IndestructibleTrap")],
                children=[mesh("Strip", (160, .04, 8), (0, .02, 0), "asphalt")] + lanes)


def kit_cn():
    load = node("Load", pos=(12, -12.5, 0), tag="Trap",
                comps=[box_trigger((1.6, 1.6, 1.6), (0, 0, 0)), {"type": "Rigidbody", "mass": 1, "isKinematic": True}],
                children=[mesh("Crate", (1.6, 1.6, 1.6), (0, 0, 0), "brown")])
    jib = node("Jib", pos=(0, 14.5, 0), yaw=180, comps=[{"type": "CraneCrawler"}], children=[
        mesh("Arm", (18, .6, .6), (5, 0, 0), "yellow"),
        mesh("Cable", (.06, 11.2, .06), (12, -6.1, 0), "dark"),
        load,
    ])
    crane = node("Crane", pos=(-12, 0, 0), children=[mesh("Mast", (1, 14, 1), (0, 7, 0), "yellow"), jib])
    return node("CN", comps=[assign("BuildingWreckTrap")], children=[crane])


def kit_sb():
    return node("SB", tag="Trap", comps=[assign("Default"), box_trigger((8, .6, 1), (0, .3, 0))],
                children=[mesh("Bump", (8, .15, .8), (0, .075, 0), "yellow")])


def prop_wm():
    rotor = node("Rotor", pos=(0, 11, -1), rot=[90, 0, 0], children=[
        mesh("BladeA", (17, .08, .6), (0, 0, 0), "white"), mesh("BladeB", (.6, .08, 17), (0, 0, 0), "white")])
    mill = node("Mill", children=[mesh("Tower", (1.6, 12, 1.6), (0, 6, 0), "cream", shape="Cylinder"), rotor])
    return node("WM", comps=[{"type": "WindMill"}], children=[mill])


def jet(name, x):
    return node(name, pos=(x, 10, 0), yaw=90, children=[
        mesh("Fuselage", (1.4, 1.4, 9), (0, 0, 0), "white"), mesh("Wings", (10, .2, 2), (0, 0, 0), "grey"),
        mesh("Fin", (.2, 1.6, 1.4), (0, 1, -3.8), "blue")])


def prop_ar():
    return node("AR", comps=[{"type": "AirRoad", "peoples": ["J1", "J2"], "EndPos": "EndPos", "StartPos": "StartPos"}],
                children=[node("StartPos", pos=(-96, 10, 0)), node("EndPos", pos=(96, 10, 0)), jet("J1", -96), jet("J2", 0)])


def prop_bp():
    plane = node("Plane", children=[mesh("Fuselage", (4, 4, 30), (0, 2.4, 0), "white"),
                                    mesh("Wings", (28, .4, 5), (0, 2, 1), "grey"),
                                    mesh("Fin", (.4, 5, 4), (0, 6, -13), "red")])
    return node("BP", comps=[{"type": "BigPlan", "plan": "Plane", "peoples": [], "EndPos": "EndPos"}],
                children=[plane, node("EndPos")])


def kits():
    out = {}
    for side in ("L", "R"):
        for make in (kit_bk, kit_ff, kit_hp, kit_cr, kit_sw, kit_wk, kit_bu, kit_fc):
            k = make(side)
            out[k["name"]] = k
    for k in [kit_tr(), kit_he(), kit_cn(), kit_sb(), prop_wm(), prop_ar(), prop_bp()] + \
             [kit_cx(n) for n in range(1, 5)] + [kit_hw(n) for n in (1, 2)]:
        out[k["name"]] = k
    return out


# ---- placing them on a road -------------------------------------------------------------------------

def kit_path(code, side):
    return f"{KIT_DIR}/{code}_{side}" if side else f"{KIT_DIR}/{code}"


def kit(code, h, side, road):
    """The hazard group "Hz{h:000}_{code}" for a placement: an instance of its kit at P[h], its trigger moved
    back to P[h - k]. road.points[i] is (x, z) and road.headings[i] the heading after point i.
    """
    x, z = road.points[h]
    o = {"template": kit_path(code, side), "name": f"Hz{h:03d}_{code}", "position": [round(x, 4), 0, round(z, 4)]}
    k = TRIGGER_BACK.get(code)
    if k:
        tx, tz = road.points[h - k]
        o["children"] = [{"name": "Trigger", "position": [round(tx - x, 4), 0, round(tz - z, 4)],
                          "rotation": [0, round(road.headings[h - k], 4), 0]}]
    return o


# Props stand this far to the right of their point unless the placement says otherwise.
PROP_ACROSS = {"BP": 30}


def prop(code, i, offset, road):
    """The prop for a PROPS entry: an instance of its template at P[i], moved offset (x') to the right of travel."""
    across = offset or PROP_ACROSS.get(code, 0)
    x, z = road.points[i]
    t = math.radians(road.headings[i])
    px, pz = x + across * math.cos(t), z - across * math.sin(t)
    return {"template": kit_path(code, None), "name": f"Pr{i:03d}_{code}", "position": [round(px, 4), 0, round(pz, 4)]}


def write_kits():
    folder = os.path.join(ROOT, KIT_DIR)
    os.makedirs(folder, exist_ok=True)
    for name, kit in kits().items():
        with open(os.path.join(folder, f"{name}.json"), "w") as f:
            json.dump(kit, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    write_kits()
