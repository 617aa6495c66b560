#include "foundation/db/resultado.h"

#include <charconv>

#include <libpq-fe.h>

#include <QByteArray>

#include "foundation/db/cache_catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/erro_pg.h"

void ResultadoPg::Liberar::operator()(pg_result* r) const { PQclear(r); }

ResultadoPg::ResultadoPg(pg_result* r) : r_(r) {}
int ResultadoPg::Linhas() const { return r_ ? PQntuples(r_.get()) : 0; }
int ResultadoPg::Colunas() const { return r_ ? PQnfields(r_.get()) : 0; }
bool ResultadoPg::Nulo(int l, int c) const { return PQgetisnull(r_.get(), l, c); }
QString ResultadoPg::Texto(int l, int c) const {
  return QString::fromUtf8(PQgetvalue(r_.get(), l, c), PQgetlength(r_.get(), l, c));
}
QByteArrayView ResultadoPg::Bytes(int l, int c) const {
  return QByteArrayView(PQgetvalue(r_.get(), l, c), PQgetlength(r_.get(), l, c));
}
long long ResultadoPg::Inteiro(int l, int c) const {
  const QByteArrayView texto = Bytes(l, c);
  long long valor = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}
Valor ResultadoPg::ValorEm(int l, int c) const {
  if (Nulo(l, c)) return std::nullopt;
  return Texto(l, c);
}
long long ResultadoPg::Afetadas() const {
  const char* t = r_ ? PQcmdTuples(r_.get()) : "";
  return *t ? QByteArray(t).toLongLong() : 0;
}
QString ResultadoPg::Status() const { return r_ ? QString::fromUtf8(PQcmdStatus(r_.get())) : QString(); }

namespace {
// A table or column the server no longer knows: what this connection keeps
// of the catalogue may be behind a change made by another workstation, so
// the next data set opened reads it again.
void EsquecerCatalogoVencido(TConexao& c, const EDatabaseError& erro) {
  if (erro.tipo() == EDatabaseError::Tipo::TabelaInexistente || erro.tipo() == EDatabaseError::Tipo::ColunaInexistente)
    c.CatalogoGuardado().Esquecer();
}
}  // namespace

ResultadoPg ExecutarPg(TConexao& c, const QString& sql, const std::vector<Valor>& parametros) {
  if (!c.Connected())
    throw EDatabaseError(EDatabaseError::Tipo::ConexaoPerdida, QStringLiteral("Sem conexão com o banco de dados"));
  c.ContarComando();
  std::vector<QByteArray> textos;
  textos.reserve(parametros.size());
  std::vector<const char*> ponteiros;
  ponteiros.reserve(parametros.size());
  for (const Valor& v : parametros) {
    textos.push_back(v ? v->toUtf8() : QByteArray());
    ponteiros.push_back(v ? textos.back().constData() : nullptr);
  }
  ResultadoPg r(PQexecParams(c.Handle(), sql.toUtf8().constData(), static_cast<int>(ponteiros.size()),
                             nullptr, ponteiros.data(), nullptr, nullptr, 0));
  ExecStatusType st = r.get() ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
    EDatabaseError erro = ErroDoResultado(c.Handle(), r.get());
    EsquecerCatalogoVencido(c, erro);
    throw erro;
  }
  if (CacheCatalogo::PodeMudarEsquema(PQcmdStatus(r.get()), st == PGRES_TUPLES_OK)) CacheCatalogo::EsquemaMudou();
  return r;
}
