#pragma once

// The numbers are saved with the pickups on the field.
enum class CurrencyType { Heart, FootPrint, Jewel, Clam, SeasonalPoint, Pass };
