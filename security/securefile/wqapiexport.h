/* Marks the functions, classes and tables that WQAPI32 exports. */
#ifndef WQAPI_EXPORT_DEFINED
#define WQAPI_EXPORT_DEFINED

#define WQAPI32_API __attribute__((visibility("default")))

#endif
