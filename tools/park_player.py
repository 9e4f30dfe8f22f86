"""The avatar's side of the park layout: money piles, unlock pads and the exit, read by make_park.py.

Each function returns objects in make_park's form ({"name": ..., "position": ..., "components": ...,
"children": ...}) with their "position" in world coordinates; make_park places them under the right
node and wires the reference the park needs. None (or an empty list) leaves the object out.
"""

AVATAR_START = (-8, 0, -29)
EXIT_PAD = (-16, 0, -35)
# The haunted house's front band: its three pads and hire spots, nothing of another facility.
INDOOR_CENTRE = (-11.8, 2, 53)
INDOOR_SIZE = [4.4, 4, 16.6]


def world(xz, y=0.0):
    return (xz[0], y, xz[1])


def facility_pile(f, corner):
    """The money pile of facility f, its node on the pile's min corner (x, z); Facility.moneyHub."""
    return {"template": "Prefabs/Park/MoneyHub", "name": "MoneyHub", "position": world(corner)}


def gate_pile(corner):
    """The gate's money pile (hubIdx -1) on its min corner (x, z); Park.gateMoneyHub."""
    return {"template": "Prefabs/Park/MoneyHub", "name": "GateMoneyHub", "position": world(corner)}


def slot_unlock_pad(f, s, centre):
    """The unlock pad of slot s of facility f, centred (x, z) on the service pad; SlotQuene.unlockRegion."""
    return {"template": "Prefabs/Park/UnlockPad", "name": "UnlockPad", "position": world(centre),
            "components": [{"type": "UnlockRegion", "facilityIdx": f, "orderIdx": s}]}


def park_children():
    """Further objects under the park's root: the exit pad, the indoor music box and the like."""
    return [
        {"template": "Prefabs/Park/Player", "name": "Player", "position": list(AVATAR_START)},
        {"template": "Prefabs/Park/ExitPad", "name": "ExitPad", "position": list(EXIT_PAD)},
        {"name": "BuildingMusic", "position": list(INDOOR_CENTRE), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": INDOOR_SIZE}, {"type": "BuildingMusic"}]},
    ]
