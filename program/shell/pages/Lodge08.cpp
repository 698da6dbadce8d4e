// No tax return is needed this year: the non-lodgment advice follows.
// An information page: its text is all it has.
