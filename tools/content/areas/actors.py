"""The actor types' event scripts: every type the tables define carries the script named
after it, first of its scripts. Types with nothing to do carry the empty one under their own
name."""

from ..kit import Area, script
from ..resources import actor_types

# The types whose event script acts; every other type's script is the empty one.
ACTING = [967, 963, 961, 725, 539, 537, 533, 516, 514, 1213, 1092, 1072, 1070, 1094,
          977, 979, 999, 1282, 757, 723, 435, 1067, 1001, 634, 1076, 555, 527, 1090]
EMPTY = [510, 543, 655, 701, 733, 838, 844, 876, 918, 920, 930, 932, 934, 936, 938, 947, 949, 952, 955, 997,
         1003, 1006, 1008, 1018, 1028, 1030, 1032, 1034, 1040, 1048, 1050, 1052, 1054, 1056, 1058, 1082, 1085,
         1097, 1099, 1101, 1103, 1106, 1108, 1110, 1112, 1114, 1131, 1133, 1135, 1137, 1139, 1141, 1179, 1181,
         1185, 1187, 1189, 1191, 1193, 1195, 1197, 1199, 1201, 1203, 1205, 1207, 1209, 1211, 1215, 1220, 1222,
         1231, 1233, 1235, 1238, 1242, 1244, 1252, 1254, 1256, 1277, 1280, 1284, 1287, 1289]


def content():
    defined = {t["id"] for t in actor_types()}
    scripted = [tid for tid in ACTING + EMPTY if tid in defined]
    return Area("actors", type_scripts={tid: [script(f"ActorEvents_{tid}")] for tid in scripted})
