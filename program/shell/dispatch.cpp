/*
 * Maps interview page indexes to page class names and creates the pages. RegisterPageDispatchTable
 * walks the constant table and installs a factory for each index; apart from two special ones, a
 * factory holds just a class name and passes it to CreatePageOfClass. That function looks the name
 * up in one shared map at the moment the page is made, and falls back to a placeholder, so real
 * pages can be registered, replaced or removed before or after the table is installed. The two
 * special factories choose a class from the data of the return and may move CurPageIndex on first.
 * Lookup by index is a binary search over the same rows.
 */
#include "program/shell/dispatch.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/shell/placeholder.h"

namespace {

// 608 page indexes served by 494 page classes.
constexpr TPageDispatchEntry kPageTable[] = {
    // section 0
    {0, "TWelcome00"},
    {1, "TWelcome0a"},
    {2, "TWelcome0b"},
    {3, "TWelcome01"},
    {4, "TWelcome02"},
    {5, "TWelcome03"},
    {6, "TWelcome04"},
    {7, "TWelcome05"},
    // section 1
    {101, "TWelcome06"},
    {102, "TWelcome06b"},
    {103, "TWelcome06c"},
    {104, "TWelcome06d"},
    {105, "TWelcome06f"},
    {106, "TWelcome06g"},
    {107, "TWelcome06h"},
    {108, "TWelcome06r"},
    {109, "TWelcome06s"},
    // section 2
    {201, "TLodge01"},
    {202, "TLodge02"},
    {203, "TLodge05"},
    {204, "TLodge11"},
    {205, "TLodge12"},
    {206, "TLodge03"},
    {207, "TLodge04"},
    {208, "TLodge06"},
    {209, "TLodge07"},
    {210, "TLodge08"},
    {211, "TLodge09"},
    {212, "TLodge10"},
    {213, "TLodge13"},
    {214, "TWelcome06K"},
    // section 3
    {301, "TQEFT_00"},
    {302, "TWelcome06l"},
    {303, "TWelcome07"},
    {304, "TWelcome08"},
    // section 4
    {401, "TQ01_01"},
    // section 5
    {501, "TQ03_03"},
    {502, "TQ03_01"},
    {503, "TQ03_03a"},
    {504, "TQ03_07"},
    // section 6
    {601, "TQ03_10"},
    {602, "TQ03_11"},
    // section 7
    {701, "TQ03_08"},
    {702, "TQ03_08a"},
    {703, "TQ03_09"},
    // section 8
    {801, "TQ08_11"},
    {802, "TQ08_12"},
    // section 9
    {901, "TQ08_01"},
    {902, "TQ08_02"},
    // section 10
    {1001, "TQ01_01"},
    // section 11
    {1101, "TQ01_02"},
    {1102, "TQ01_03"},
    {1103, "TQ01_04"},
    // section 12
    {1201, "TQ02_01"},
    {1202, "TQ02_02"},
    {1203, "TQ02_06"},
    {1204, "TQ02_03"},
    {1205, "TQ02_04A"},
    {1206, "TQ02_05"},
    // section 13
    {1301, "TQ06_01"},
    {1302, "TQ06_02"},
    // section 14
    {1401, "TQ01_01"},
    // section 15
    {1501, "TQ09_01"},
    {1502, "TQ09_02"},
    // section 16
    {1601, "TQ17_01"},
    {1602, "TQ17_02"},
    // section 17
    {1701, "TQ16_01"},
    {1702, "TQ16_01a"},
    {1703, "TQ16_02"},
    {1704, "TQdpr_01"},
    {1705, "TQdpr_01a"},
    {1706, "TQdpr_01b"},
    {1707, "TQdpr_02"},
    {1708, "TQdpr_02a"},
    {1709, "TQdpr_02b"},
    {1710, "TQdpr_02d"},
    {1711, "TQdpr_03"},
    {1712, "TQ16_03"},
    // section 18
    {1801, "TQ18_01"},
    {1802, "TQ18_02"},
    {1803, "TQ18_09"},
    // section 19
    {1901, "TQ01_01"},
    // section 20
    {2001, "TQ10_01"},
    {2002, "TQ10_02"},
    {2003, "TQ10_03"},
    {2004, "TQ10_05"},
    {2005, "TQ10_14a"},
    {2006, "TQ10_06"},
    {2007, "TQ10_07"},
    {2008, "TQ10_08"},
    {2009, "TQ10_10"},
    {2010, "TQ10_12"},
    {2011, "TQ10_14"},
    // section 21
    {2101, "TQ01_01"},
    // section 22
    {2201, "TQCGT_01"},
    {2202, "TQCGT_01b"},
    {2203, "TQCGT_01a"},
    {2204, "TQCGT_39a"},
    {2205, "TQCGT_39"},
    {2206, "TQCGT_08a"},
    {2207, "TQCGT_08"},
    {2208, "TQCGT_11"},
    {2209, "TQCGT_12"},
    {2210, "TQCGT_18"},
    {2211, "TQCGT_19"},
    {2212, "TQCGT_20b"},
    {2213, "TQCGT_59a"},
    {2214, "TQCGT_58"},
    {2215, "TQCGT_40"},
    {2216, "TQCGT_03a"},
    {2217, "TQCGT_41"},
    {2218, "TQCGT_08b"},
    {2219, "TQCGT_08"},
    {2220, "TQCGT_11"},
    {2221, "TQCGT_12"},
    {2222, "TQCGT_03"},
    {2223, "TQCGT_04a"},
    {2224, "TQCGT_18e"},
    {2225, "TQCGT_18b"},
    {2226, "TQCGT_18e"},
    {2227, "TQCGT_18e"},
    {2228, "TQCGT_18e"},
    {2229, "TQCGT_19"},
    {2230, "TQCGT_20b"},
    {2231, "TQCGT_59b"},
    {2232, "TQCGT_58"},
    {2233, "TQCGT_42"},
    {2234, "TQCGT_41a"},
    {2235, "TQCGT_08c"},
    {2236, "TQCGT_08"},
    {2237, "TQCGT_03"},
    {2238, "TQCGT_04a"},
    {2239, "TQCGT_18e"},
    {2240, "TQCGT_09b"},
    {2241, "TQCGT_06"},
    {2242, "TQCGT_43a"},
    {2243, "TQCGT_43b"},
    {2244, "TQCGT_43"},
    {2245, "TQCGT_08d"},
    {2246, "TQCGT_08"},
    {2247, "TQCGT_11"},
    {2248, "TQCGT_12"},
    {2249, "TQCGT_19"},
    {2250, "TQCGT_20a"},
    {2251, "TQCGT_58"},
    {2252, "TQCGT_44"},
    {2253, "TQCGT_45a"},
    {2254, "TQCGT_45"},
    {2255, "TQCGT_08e"},
    {2256, "TQCGT_08"},
    {2257, "TQCGT_11"},
    {2258, "TQCGT_12"},
    {2259, "TQCGT_19"},
    {2260, "TQCGT_20"},
    {2261, "TQCGT_58"},
    {2262, "TQCGT_46"},
    {2263, "TQCGT_47a"},
    {2264, "TQCGT_47"},
    {2265, "TQCGT_08f"},
    {2266, "TQCGT_08"},
    {2267, "TQCGT_11"},
    {2268, "TQCGT_12"},
    {2269, "TQCGT_18"},
    {2270, "TQCGT_19"},
    {2271, "TQCGT_20"},
    {2272, "TQCGT_59a"},
    {2273, "TQCGT_58"},
    {2274, "TQCGT_48"},
    {2275, "TQCGT_49a"},
    {2276, "TQCGT_49"},
    {2277, "TQCGT_08g"},
    {2278, "TQCGT_08"},
    {2279, "TQCGT_11"},
    {2280, "TQCGT_12"},
    {2281, "TQCGT_18"},
    {2282, "TQCGT_19"},
    {2283, "TQCGT_20"},
    {2284, "TQCGT_59a"},
    {2285, "TQCGT_58"},
    {2286, "TQCGT_50"},
    {2287, "TQCGT_54"},
    {2288, "TQCGT_08h"},
    {2289, "TQCGT_08"},
    {2290, "TQCGT_11"},
    {2291, "TQCGT_12"},
    {2292, "TQCGT_19"},
    {2293, "TQCGT_20"},
    {2294, "TQCGT_58"},
    {2295, "TQCGT_55"},
    {2296, "TQCGT_32"},
    {2297, "TQCGT_33"},
    {2298, "TQCGT_34"},
    // section 23
    {2301, "TQCGT_29"},
    {2302, "TQCGT_30"},
    {2303, "TQCGT_31"},
    {2304, "TQCGT_60"},
    {2305, "TQCGT_08i"},
    {2306, "TQCGT_08"},
    {2307, "TQCGT_11"},
    {2308, "TQCGT_12"},
    {2309, "TQCGT_19"},
    {2310, "TQCGT_18e"},
    {2311, "TQCGT_58"},
    {2312, "TQCGT_61"},
    {2313, "TQCGT_35"},
    {2314, "TQCGT_36"},
    {2315, "TQCGT_37"},
    {2316, "TQCGT_56"},
    {2317, "TQCGT_57"},
    {2318, "TQCGT_62"},
    {2319, "TQCGT_64"},
    {2320, "TQCGT_65"},
    {2321, "TQCGT_66"},
    {2322, "TQCGT_67"},
    {2323, "TQCGT_70"},
    // section 24
    {2401, "TQ01_01"},
    // section 25
    {2501, "TQPSI_01"},
    {2502, "TQPSI_02"},
    {2503, "TQPSI_03"},
    {2504, "TQPSI_04"},
    {2505, "TQPSI_05"},
    {2506, "TQPSI_06"},
    {2507, "TQPSI_07"},
    {2508, "TQPSI_08"},
    {2509, "TQPSI_09"},
    {2510, "TQPSI_10"},
    {2511, "TQPSI_11"},
    {2512, "TQPSI_12"},
    {2513, "TQPSI_13"},
    {2514, "TQPSI_14"},
    // section 26
    {2601, "TQ11_01"},
    {2602, "TQ11_01a"},
    {2603, "TQ11_02"},
    {2604, "TQ11_03b"},
    {2605, "TQ11_03"},
    {2606, "TQ11_03a"},
    {2607, "TQ11_09"},
    {2608, "TQ11_04"},
    {2609, "TQ11_05"},
    {2610, "TQdpr_01"},
    {2611, "TQdpr_01a"},
    {2612, "TQdpr_01b"},
    {2613, "TQdpr_02"},
    {2614, "TQdpr_02a"},
    {2615, "TQdpr_02b"},
    {2616, "TQdpr_02d"},
    {2617, "TQdpr_03"},
    {2618, "TQdpr_01"},
    {2619, "TQdpr_01a"},
    {2620, "TQdpr_01b"},
    {2621, "TQdpr_02"},
    {2622, "TQdpr_02a"},
    {2623, "TQdpr_02b"},
    {2624, "TQdpr_02d"},
    {2625, "TQdpr_03"},
    {2626, "TQ11_06"},
    {2627, "TQ11_10"},
    {2628, "TQ11_11"},
    {2629, "TQ11_07"},
    {2630, "TQ11_07a"},
    {2631, "TQ11_08"},
    {2632, "TQdpr_BL"},
    {2633, "TQ11_12"},
    {2634, "TQ11_12"},
    // section 27
    {2701, "TQDNCBL_02"},
    {2702, "TQDNCBL_03"},
    {2703, "TQDNCBL_05"},
    {2704, "TQDNCBL_04"},
    {2705, "TQDNCBL_06"},
    {2706, "TQDNCBL_07"},
    {2707, "TQDNCBL_08"},
    {2708, "TQDNCBL_09"},
    {2709, "TQDNCBL_10"},
    {2710, "TQDNCBL_11"},
    {2711, "TQDNCBL_12"},
    {2712, "TQDNCBL_13"},
    {2713, "TQDNCBL_14"},
    {2714, "TQDNCBL_15"},
    // section 28
    {2801, "TQ12_01"},
    {2802, "TQ12_02"},
    {2803, "TQ12_02a"},
    // section 29
    {2901, "TQ01_01"},
    // section 30
    {3001, "TQ14_01"},
    {3002, "TQ14_02"},
    {3003, "TQ14_04"},
    {3004, "TQ14_05"},
    {3005, "TQ14_03a"},
    {3006, "TQ14_07"},
    {3007, "TQ14_08"},
    // section 31
    {3101, "TQ15_09"},
    {3102, "TQ15_10"},
    {3103, "TQ15_12"},
    {3104, "TQ15_10a"},
    {3105, "TQ15_12a"},
    {3106, "TQ15_13"},
    {3107, "TQ15_14"},
    {3108, "TQ15_16"},
    {3109, "TQ15_17"},
    {3110, "TQ15_18"},
    {3111, "TQ15_19"},
    {3112, "TQ15_20"},
    {3113, "TQ15_21"},
    {3114, "TQ15_24"},
    {3115, "TQ15_23"},
    {3116, "TQ15_23"},
    {3117, "TQ15_23"},
    {3118, "TQ15_23"},
    {3119, "TQ15_25"},
    // section 32
    {3201, "TQ01_01"},
    // section 33
    {3301, "TQ19_05"},
    {3302, "TQ19_06"},
    {3303, "TQ19_01"},
    {3304, "TQ19_02"},
    {3305, "TQ19_03"},
    {3306, "TQ19_04"},
    {3307, "TQ19_08"},
    {3308, "TQ19_09"},
    {3309, "TQ19_10"},
    // section 34
    {3401, "TQ01_01"},
    // section 35
    {3501, "TQ21_00"},
    // section 36
    {3601, "TQ21_01"},
    {3602, "TQ21_02"},
    {3603, "TQ21_03"},
    {3604, "TQ21_04"},
    {3605, "TQ21_05"},
    {3606, "TQ21_06"},
    {3607, "TQ21_07"},
    {3608, "TQ21_08"},
    {3609, "TQ21_09"},
    {3610, "TQ21_10"},
    {3611, "TQ21_11"},
    {3612, "TQ21_12"},
    // section 37
    {3701, "TQ22_01"},
    {3702, "TQ22_03"},
    // section 38
    {3801, "TQ23_01"},
    {3802, "TQ23_02"},
    {3803, "TQ23_02a"},
    {3804, "TQ23_03"},
    // section 39
    {3901, "TQ24_01"},
    {3902, "TQ24_04"},
    {3903, "TQ24_05"},
    {3904, "TQ24_06"},
    {3905, "TQ24_07"},
    {3906, "TQ24_08"},
    {3907, "TQ24_09"},
    {3908, "TQ24_03"},
    // section 40
    {4001, "TQ25_01"},
    {4002, "TQ25_02"},
    {4003, "TQ25_03"},
    {4004, "TQ25_04"},
    {4005, "TQdpr_01"},
    {4006, "TQdpr_01a"},
    {4007, "TQdpr_01b"},
    {4008, "TQdpr_02"},
    {4009, "TQdpr_02a"},
    {4010, "TQdpr_02b"},
    {4011, "TQdpr_02d"},
    {4012, "TQdpr_03"},
    {4013, "TQ25_05"},
    // section 41
    {4101, "TQ21_00"},
    // section 42
    {4201, "TQ29_01"},
    {4202, "TQ29_02a"},
    {4203, "TQ29_02"},
    // section 43
    {4301, "TQ30_01"},
    {4302, "TQ30_02"},
    // section 44
    {4401, "TQ31_00"},
    {4402, "TQ31_01"},
    {4403, "TQ31_02"},
    {4404, "TQ31_01a"},
    // section 45
    {4501, "TQ32_01"},
    {4502, "TQ32_02"},
    // section 46
    {4601, "TQ27_01"},
    {4602, "TQ27_02"},
    // section 47
    {4701, "TQ31_03"},
    {4702, "TQ31_04"},
    {4703, "TQ31_05"},
    // section 48
    {4801, "TQ28_01"},
    {4802, "TQ28_04"},
    {4803, "TQ28_02"},
    {4804, "TQ28_05"},
    {4805, "TQ28_06"},
    // section 49
    {4901, "TQ33_01"},
    {4902, "TQ33_02"},
    // section 50
    {5001, "TQ26_01"},
    {5002, "TQ26_02"},
    // section 51
    {5101, "TQ21_00"},
    // section 52
    {5201, "TQ34_02"},
    // section 53
    {5301, "TQ36_00"},
    {5302, "TQ36_01"},
    {5303, "TQR1_02"},
    {5304, "TQ36_07"},
    {5305, "TQ36_08"},
    {5306, "TQ36_04"},
    {5307, "TQ36_06"},
    {5308, "TQ36_09a"},
    {5309, "TQ36_09a"},
    {5310, "TQ36_09"},
    {5311, "TQ36_10"},
    {5312, "TQ36_11"},
    {5313, "TQ36_11a"},
    {5314, "TQ36_12"},
    {5315, "TQ36_04a"},
    {5316, "TQ36_06a"},
    {5317, "TQ36_12a"},
    {5318, "TQ36_12a"},
    {5319, "TQ36_12a"},
    {5320, "TQ36_12b"},
    {5321, "TQ36_13a"},
    {5322, "TQ36_13"},
    {5323, "TQ36_14"},
    {5324, "TQ36_15"},
    {5325, "TQ36_16a"},
    {5326, "TQ36_17b"},
    {5327, "TQ36_04b"},
    {5328, "TQ36_06b"},
    {5329, "TQ36_17a"},
    {5330, "TQ36_17a"},
    {5331, "TQ36_17"},
    // section 54
    {5401, "TQ42_01"},
    {5402, "TQ42_02"},
    {5403, "TQ42_03"},
    {5404, "TQ42_04"},
    {5405, "TQ42_05"},
    // section 55
    {5501, "TQ34_02"},
    // section 56
    {5601, "TQ41_01"},
    {5602, "TQ41_03"},
    {5603, "TQ41_02"},
    {5604, "TQ41_02B"},
    {5605, "TQ41_04"},
    {5606, "TQ41_05"},
    {5607, "TQ41_07"},
    {5608, "TQ41_06"},
    // section 57
    {5701, "TQ39_01"},
    {5702, "TQ39_02"},
    {5703, "TQ39_01a"},
    {5704, "TQ39_02a"},
    {5705, "TQ39_02b"},
    {5706, "TQ39_03"},
    {5707, "TQ39_04a"},
    {5708, "TQ39_04b"},
    // section 58
    {5801, "TQR6_10"},
    {5802, "TQR6_11"},
    {5803, "TQr6_13"},
    {5804, "TQR6_15"},
    // section 59
    {5901, "TQ38_00"},
    // section 60
    {6001, "TQr6_01"},
    {6002, "TQr6_02"},
    {6003, "TQR6_02a"},
    {6004, "TQr6_03"},
    {6005, "TQr6_04"},
    {6006, "TQr6_05"},
    // section 61
    {6101, "TQ38_01"},
    {6102, "TQ38_01a"},
    {6103, "TQ38_02"},
    {6104, "TQ38_02b"},
    {6105, "TQ38_01b"},
    {6106, "TQ38_02c"},
    {6107, "TQ38_02a"},
    {6108, "TQ38_03"},
    {6109, "TQ38_03a"},
    {6110, "TQ38_03b"},
    {6111, "TQ38_06"},
    {6112, "TQ38_07"},
    {6113, "TQ38_08"},
    {6114, "TQ38_04a"},
    {6115, "TQ38_04"},
    {6116, "TQ38_05"},
    {6117, "TQ38_12"},
    {6118, "TQ38_10"},
    {6119, "TQR1_02"},
    {6120, "TQ36_07"},
    {6121, "TQ36_08"},
    {6122, "TQ38_11"},
    {6123, "TQ38_13"},
    {6124, "TQ36_11"},
    {6125, "TQ36_11a"},
    {6126, "TQ36_12"},
    {6127, "TQ38_14"},
    {6128, "TQ38_15"},
    {6129, "TQ36_13"},
    {6130, "TQ36_17b"},
    {6131, "TQ38_16"},
    {6132, "TQ37_01"},
    {6133, "TQ37_02"},
    {6134, "TQ37_04"},
    {6135, "TQ37_04b"},
    {6136, "TQ38_17"},
    {6137, "TQ38_09"},
    // section 62
    {6201, "TQ40_01"},
    {6202, "TQ40_02"},
    // section 63
    {6301, "TQR11_01a"},
    {6302, "TQR11_01"},
    // section 64
    {6401, "TQ42_07"},
    {6402, "TQ42_08"},
    {6403, "TQ42_09"},
    // section 65
    {6501, "TQ34_02"},
    // section 66
    {6601, "TQ44_00"},
    // section 67
    {6701, "TQ45_01"},
    {6702, "TQ45_02"},
    // section 68
    {6801, "TQ46_01"},
    {6802, "TQ46_02"},
    {6803, "TQ46_03"},
    // section 69
    {6901, "TQ47_01"},
    {6902, "TQ47_02"},
    {6903, "TQ47_02b"},
    {6904, "TQ47_04"},
    {6905, "TQ47_02a"},
    // section 70
    {7001, "TQA5_01"},
    {7002, "TQA5_02"},
    // section 71
    {7101, "TQA4_01"},
    {7102, "TQA4_02"},
    // section 72
    {7201, "TQ48_01"},
    {7202, "TQ48_02"},
    {7203, "TQ48_02a"},
    {7204, "TQ48_03a"},
    {7205, "TQ48_03"},
    {7206, "TQ48_04"},
    {7207, "TQ48_04a"},
    {7208, "TQ48_04b"},
    {7209, "TQ48_06"},
    {7210, "TQ48_06a"},
    {7211, "TQ48_06b"},
    {7212, "TQ48_06c"},
    {7213, "TQ48_06d"},
    {7214, "TQ48_07"},
    {7215, "TQ48_05"},
    {7216, "TQ48_05a"},
    {7217, "TQ48_05b"},
    // section 73
    {7301, "TQM2_01"},
    {7302, "TQM2_02"},
    {7303, "TQM2_03"},
    {7304, "TQM2_02A"},
    {7305, "TQM2_04"},
    {7306, "TQM2_11"},
    {7307, "TQM2_13"},
    {7308, "TQM2_15"},
    {7309, "TQM2_07"},
    {7310, "TQM2_06"},
    // section 74
    {7401, "TQ49_00"},
    // section 75
    {7501, "TQFTB_50"},
    {7502, "TQFTB_26"},
    {7503, "TQFTB_51"},
    {7504, "TQFTB_38"},
    {7505, "TQFTB_02"},
    {7506, "TQFTB_01"},
    {7507, "TQFTB_03"},
    {7508, "TQFTB_27"},
    {7509, "TQFTB_36"},
    {7510, "TQFTB_37"},
    {7511, "TQFTB_21"},
    {7512, "TQFTB_38"},
    {7513, "TQFTB_05"},
    {7514, "TQFTB_28"},
    {7515, "TQFTB_41"},
    {7516, "TQFTB_38"},
    {7517, "TQFTB_05a"},
    {7518, "TQFTB_06"},
    {7519, "TQFTB_06a"},
    {7520, "TQFTB_06b"},
    {7521, "TQFTB_08"},
    {7522, "TQFTB_38"},
    {7523, "TQFTB_42"},
    {7524, "TQFTB_43"},
    {7525, "TQFTB_38"},
    {7526, "TQFTB_09"},
    {7527, "TQFTB_39"},
    {7528, "TQFTB_40"},
    {7529, "TQFTB_11"},
    {7530, "TQFTB_12"},
    {7531, "TQFTB_49"},
    {7532, "TQFTB_13_Alternative"},
    {7533, "TQFTB_35"},
    {7534, "TQFTB_14"},
    {7535, "TQFTB_15"},
    {7536, "TQFTB_38"},
    {7537, "TQFTB_33"},
    {7538, "TQFTB_32"},
    {7539, "TQFTB_34"},
    {7540, "TQFTB_33"},
    {7541, "TQFTB_38"},
    {7542, "TQFTB_47"},
    {7543, "TQFTB_48"},
    {7544, "TQFTB_30"},
    {7545, "TQFTB_19a"},
    {7546, "TQFTB_20"},
    {7547, "TQFTB_57"},
    {7548, "TQFTB_38"},
    {7549, "TQFTB_33"},
    {7550, "TQFTB_45"},
    {7551, "TQFTB_46"},
    {7552, "TQFTB_19"},
    {7553, "TQFTB_31"},
    {7554, "TQFTB_18"},
    {7555, "TQFTB_17"},
    {7556, "TQFTB_56"},
    {7557, "TQFTB_38"},
    {7558, "TQFTB_38"},
    // section 76
    {7601, "TSpouseScr1"},
    {7602, "TSpouseScr2"},
    // section 77
    {7701, "TEndIntrScr"},
    // section 78
    {7801, "TAssessScr1"},
    {7802, "TAssessScr2"},
    // section 79
    {7901, "TValidScr"},
    {7902, "TAuditScr"},
    {7903, "TLodgeScr"},
    {7904, "TCorvathPassword"},
    {7905, "TConfirm"},
    {7906, "TFinalScr"},
};

// The count has to change with each row added or removed, as does the figure in the comment above
// the table. It says nothing about order: the binary search in PageClassNameOf needs the rows in
// rising PageIndex order, so a new step goes in at its place by number and not at the end. A class
// name may repeat, as TQCGT_08 does at 2207 and 2219, but an index stands once.
static_assert(std::size(kPageTable) == 608);

// The map is a local static, built on the first call, so that code registering a page class from a
// static initializer finds it ready whatever order the translation units start in. Registering,
// removing, testing and creating all go through this one reference. TextLess alone decides which
// spellings count as the same class name.
std::map<std::string, TPageFactory, TextLess>& RealPageClasses() {
  static std::map<std::string, TPageFactory, TextLess> classes;
  return classes;
}

// The name is taken by value and moved into the closure, so the factory owns its text and does not
// depend on the caller's string. It keeps the name and not the factory found under it: a class
// registered later is used from the next page creation on, without running
// RegisterPageDispatchTable again.
TPageFactory ClassFactory(std::string className) {
  return [className = std::move(className)](TComponent* owner) { return CreatePageOfClass(className, owner); };
}

// Page 6201: the non-resident's version of the question when check field 3
// (non-resident) is set; the page then stands as 6202.
TChildForm* CreateResidencyPage(TComponent* owner) {
  // The field is read at each creation and not when the table is installed, so a changed answer
  // takes effect the next time page 6201 is created. When the field is not set, CurPageIndex stays
  // as the caller left it.
  if (FieldChecked(3)) {
    // Set before the page is created, because CreatePageOfClass passes CurPageIndex on to the
    // placeholder; in the other order a placeholder for TQ40_02 would be given the old index. Row
    // 6202 of the table names the same class, so the index and the page agree afterwards.
    CurPageIndex = 6202;
    return CreatePageOfClass("TQ40_02", owner);
  }
  return CreatePageOfClass("TQ40_01", owner);
}

// Page 6801: the under-18 version of the question by the taxpayer's age in
// whole years at the end of the income year; from 18 on the page stands as 6803.
TChildForm* CreateAgePage(TComponent* owner) {
  // The age is worked out afresh at each creation, so a corrected date of birth counts the next
  // time page 6801 is created. The reference date is a constant; the header's description of page
  // 6801 repeats it and has to change with it.
  const long double age = AgeOnDate(EncodeDate(2001, 6, 30));
  // The cast drops the fraction and does not round: 17.99 becomes 17 and gets TQ46_01, while 18.0
  // stays 18 and gets TQ46_03. Rounding would move someone a few days short of 18 to the adult
  // page. In the under-18 case CurPageIndex is left alone.
  if (static_cast<long long>(age) < 18) return CreatePageOfClass("TQ46_01", owner);
  // The index jumps over 6802 (TQ46_02), so a step forward from here starts at 6803 and not at the
  // page between. As on page 6201, the index is set before the page is created, so that a
  // placeholder is given the new one.
  CurPageIndex = 6803;
  return CreatePageOfClass("TQ46_03", owner);
}

}  // namespace

// The span points straight at the constant rows, without a copy. They have static storage, so it
// stays valid for the whole run and the ClassName pointers in it can be kept.
std::span<const TPageDispatchEntry> PageDispatchTable() { return kPageTable; }

// Finds the first row whose index is not below pageIndex and accepts it only on an exact match.
// For 205 that is the row of TLodge12. For 215 the search stops at 301, the next row there is, so
// the result is empty. The answer comes from the table alone: 6201 gives TQ40_01 whatever the
// return holds.
std::string PageClassNameOf(std::int32_t pageIndex) {
  const auto* end = std::end(kPageTable);
  const auto* it = std::lower_bound(std::begin(kPageTable), end, pageIndex,
                                    [](const TPageDispatchEntry& e, std::int32_t i) { return e.PageIndex < i; });
  // The end test has to come first: for an index above the last row, such as 7907, the search
  // returns end, and there is no row to read.
  if (it == end || it->PageIndex != pageIndex) return {};
  return it->ClassName;
}

// An empty factory erases the entry and is not stored, so the map holds callable factories only.
// CreatePageOfClass and PageClassImplemented rely on that: finding the name is enough for them,
// and neither tests the factory itself. Registering a known name replaces its factory, and
// removing an unknown one does nothing. The name need not occur in the dispatch table.
void RegisterPageClassName(const std::string& className, TPageFactory factory) {
  if (factory)
    RealPageClasses()[className] = std::move(factory);
  else
    RealPageClasses().erase(className);
}

// Only the map by name is emptied. Factories already installed in the page table stay there and go
// on working; since they look the name up at each call, they produce placeholders until classes
// are registered again.
void ClearPageClassNames() { RealPageClasses().clear(); }

// Asks the same map that CreatePageOfClass searches, so true means that the registered factory
// would be called for this name and false means the placeholder. Being named in the dispatch table
// does not count as implemented.
bool PageClassImplemented(const std::string& className) { return RealPageClasses().count(className) != 0; }

// Every page of the table ends up here, the two conditional ones included. A factory can replace
// or erase its own entry while it runs; if it were called through the map, that would destroy the
// function object in mid-call, whereas the local copy lives until the call returns.
TChildForm* CreatePageOfClass(const std::string& className, TComponent* owner) {
  const auto it = RealPageClasses().find(className);
  if (it != RealPageClasses().end()) {
    // A copy: creating a page may register classes itself.
    const TPageFactory factory = it->second;
    return factory(owner);
  }
  // CurPageIndex is read here, at creation, so whoever changes the index for a page must do so
  // before the call. The class name is passed along so that the placeholder can tell which page it
  // stands for.
  return CreatePlaceholderPage(className, CurPageIndex, owner);
}

// Gives each index of the table a factory in the page table. No page is created and no class name
// is looked up here, so this may run before or after the real classes are registered.
void RegisterPageDispatchTable() {
  for (const TPageDispatchEntry& e : kPageTable) {
    // For 6201 and 6801 the ClassName of the row is not used: the two functions name their classes
    // themselves, so a change of class there has to be made in the function as well as in the row.
    // Rows 6202, 6802 and 6803 are plain ones, and going to them directly creates their class
    // without looking at field 3 or the age.
    if (e.PageIndex == 6201)
      RegisterPageClass(e.PageIndex, CreateResidencyPage);
    else if (e.PageIndex == 6801)
      RegisterPageClass(e.PageIndex, CreateAgePage);
    else
      RegisterPageClass(e.PageIndex, ClassFactory(e.ClassName));
  }
}
