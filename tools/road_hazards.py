"""Where the hazards and props stand on each road, and how a hazard kit is built.

tools/make_roads.py reads this module: PLACEMENTS and PROPS keep the scenery clear of the kits,
and kit() / prop() give the objects it puts under a road's "Hazards" and "Scenery".
Placements are written as on the roads table: "code@h" plus the side (L or R) where the kit has one.
"""

# road number -> hazard placements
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


def kit(code, h, side, road):
    """The hazard group "Hz{h:000}_{code}" for a placement, or None while the kit is not built.

    road gives the path: road.points[i] is (x, z) and road.headings[i] the heading after point i.
    """
    return None


def prop(code, i, offset, road):
    """The prop object for a PROPS entry, or None while it is not built."""
    return None
