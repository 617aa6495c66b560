#pragma once
// The check-digit rules of the state tax registrations of the 27 states, as
// each state's tax authority publishes them.
#include <optional>
#include <string_view>

// Whether numero (digits only, or "P" + digits for a São Paulo rural
// producer) is a valid registration of the state uf (upper-case
// abbreviation); nullopt when uf is not one of the 27 states.
std::optional<bool> InscricaoValidaNaUf(std::string_view uf, std::string_view numero);
