#pragma once

// Chooses the implementation behind every service interface.
void ProvideLocalServices();
