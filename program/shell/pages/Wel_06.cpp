// The first getting-started page: the income year, the dates and what is needed.
// An information page: its text is all it has.
