"""The avatar's side of the park layout: money piles, unlock pads and the exit, read by make_park.py.

Each function returns objects in make_park's form ({"name": ..., "position": ..., "components": ...,
"children": ...}) with their "position" in world coordinates; make_park places them under the right
node and wires the reference the park needs. None (or an empty list) leaves the object out.
"""


def facility_pile(f, corner):
    """The money pile of facility f, its node on the pile's min corner (x, z); Facility.moneyHub."""
    return None


def gate_pile(corner):
    """The gate's money pile (hubIdx -1) on its min corner (x, z); Park.gateMoneyHub."""
    return None


def slot_unlock_pad(f, s, centre):
    """The unlock pad of slot s of facility f, centred (x, z) on the service pad; SlotQuene.unlockRegion."""
    return None


def park_children():
    """Further objects under the park's root: the exit pad, the indoor music box and the like."""
    return []
