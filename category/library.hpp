// SPDX-License-Identifier: MIT
#pragma once

// The whole category library in one include, for a program that would rather not pick its parts:
// every public header of category/, each of which can still be included on its own. Nothing is
// declared here; tests/whole_library/includes_test.sh fails when a public header is missing
// from this list.

#include "by_ends.hpp"
#include "cartesian_closed.hpp"
#include "category.hpp"
#include "category_data.hpp"
#include "category_sentences.hpp"
#include "category_table.hpp"
#include "category_verdict.hpp"
#include "closed_data.hpp"
#include "closed_sentences.hpp"
#include "closed_table.hpp"
#include "closed_verdict.hpp"
#include "failures.hpp"
#include "finite_limits.hpp"
#include "finite_limits_sentences.hpp"
#include "functor.hpp"
#include "functor_data.hpp"
#include "functor_sentences.hpp"
#include "functor_table.hpp"
#include "functor_verdict.hpp"
#include "limits.hpp"
#include "limits_data.hpp"
#include "limits_sentences.hpp"
#include "limits_table.hpp"
#include "limits_types.hpp"
#include "morphism.hpp"
#include "morphism_properties.hpp"
#include "morphism_properties_data.hpp"
#include "morphism_properties_sentences.hpp"
#include "morphism_properties_table.hpp"
#include "morphism_properties_types.hpp"
#include "names.hpp"
#include "sentence_names.hpp"
#include "type_list.hpp"
