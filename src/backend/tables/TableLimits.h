#pragma once

class Data;

/// Throws a DataError unless the numbers in a table's rows are such as levels, weights and amounts can be.
void CheckTableLimits(const Data& table);
