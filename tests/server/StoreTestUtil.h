#pragma once

#include "LocalServiceFixture.h"
#include "PackageWriter.h"
#include "ServerTestUtil.h"

#include <QTemporaryDir>

#include <string>
#include <utility>

// The store on the local service, as the publish page and the detail page drive it.
namespace StoreTest {

inline constexpr int64_t kDeckLangA = 1600000000211;
inline constexpr int64_t kDeckLangB = 1600000000212;

// Decks "Default" (empty), "Lang" with 2 cards, "Lang::A" with 4 and "Lang::B" with 6.
PackageWriter::Collection langCollection();
// The bytes of a legacy package of `collection`, with `media` files of their given bytes.
std::string packageBytes(const PackageWriter::Collection& collection,
                         const std::vector<std::pair<QString, QByteArray>>& media = {});
std::string bytesOf(const PackageWriter::Entries& entries);

// Sends a creator code to `phone` and applies with it; the reply.
ServiceAnswer applyAsCreator(LocalServiceFixture& service, const std::string& token, const std::string& phone = kPhone);
// A signed-in creator, who signed in with `phone`.
LocalServiceFixture::SignedIn creator(LocalServiceFixture& service, const std::string& phone = kPhone);

// Uploads the package as the publish page does (type 2, "<title>.apkg"); its address.
std::string uploadPackage(int port, const std::string& token, const std::string& bytes);
// The publish page's body for an uploaded package: free, stage 1, no label, no cover.
Json publishBody(const std::string& linkUrl, const std::string& title = "Lang");
ServiceAnswer publish(int port, const std::string& token, const Json& body);
// Publishes the package of langCollection() as `title`, with fields of the body replaced; its resource id
// (0 when refused, and the test fails).
int64_t publishLang(LocalServiceFixture& service, const std::string& token, const std::string& title,
                    const Json& changes = Json::object());

// The address of the store's cover at `position` of its list; "" when there is none (and the test fails).
std::string coverAt(int port, size_t position);

std::string packageAddress(int port, int64_t resourceId);

} // namespace StoreTest
