#include "foundation/db/cache_catalogo.h"

#include <atomic>
#include <cstring>

#include "foundation/db/catalogo.h"

namespace {
std::atomic<unsigned long long> geracaoEsquemaCatalogo{0};

// Statements answered without rows that read or write data only: every
// other one (CREATE, ALTER, DROP, DO, CALL, SET, ROLLBACK, CREATE TABLE AS
// answering "SELECT n"...) may have changed the schema, a name's meaning
// (search_path, a temporary table) or, rolled back, undone a change read
// inside the transaction.
const char* const comandosSoDeDados[] = {
    "INSERT", "UPDATE", "DELETE", "MERGE", "BEGIN", "START TRANSACTION", "COMMIT", "SAVEPOINT", "RELEASE",
    "LOCK TABLE", "TRUNCATE TABLE", "LISTEN", "UNLISTEN", "NOTIFY", "ANALYZE", "VACUUM", "DECLARE CURSOR",
    "CLOSE CURSOR", "MOVE", "COPY", "FETCH"};

// The command word of the status: "INSERT 0 1" is INSERT, "COMMIT" is COMMIT.
bool StatusDoComando(const char* status, const char* comando) {
  const std::size_t n = std::strlen(comando);
  return std::strncmp(status, comando, n) == 0 && (status[n] == '\0' || status[n] == ' ');
}
}  // namespace

CacheCatalogo::CacheCatalogo() : geracao_(geracaoEsquemaCatalogo.load()) {}

void CacheCatalogo::EsquemaMudou() { ++geracaoEsquemaCatalogo; }

bool CacheCatalogo::PodeMudarEsquema(const char* status, bool trouxeLinhas) {
  // A statement that returns rows is a query (or a write with RETURNING).
  if (trouxeLinhas || !status) return false;
  for (const char* comando : comandosSoDeDados)
    if (StatusDoComando(status, comando)) return false;
  return true;
}

void CacheCatalogo::ConferirGeracao() {
  const unsigned long long atual = geracaoEsquemaCatalogo.load();
  if (atual == geracao_) return;
  Esquecer();
  geracao_ = atual;
}

std::shared_ptr<const InfoTabela> CacheCatalogo::PorOid(unsigned oid) {
  ConferirGeracao();
  const auto it = porOid_.find(oid);
  return it == porOid_.end() ? nullptr : it->second;
}

std::shared_ptr<const InfoTabela> CacheCatalogo::PorNome(const QString& nome) {
  ConferirGeracao();
  const auto it = porNome_.find(nome);
  return it == porNome_.end() ? nullptr : PorOid(it->second);
}

void CacheCatalogo::Guardar(std::shared_ptr<const InfoTabela> info, const QString& nome) {
  ConferirGeracao();
  if (!nome.isEmpty()) porNome_[nome] = info->oid;
  porOid_[info->oid] = std::move(info);
}

const std::optional<QSet<QString>>& CacheCatalogo::TabelasExistentes() {
  ConferirGeracao();
  return tabelas_;
}

void CacheCatalogo::GuardarTabelasExistentes(QSet<QString> nomes) {
  ConferirGeracao();
  tabelas_ = std::move(nomes);
}

void CacheCatalogo::Esquecer() {
  porOid_.clear();
  porNome_.clear();
  tabelas_.reset();
}
