#include <QDate>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/formato_sped.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/preencher.h"

namespace {
const char kSemFornecedorScp[] =
    "Você configurou o indicador da natureza da PJ como SCP e não informou o fornecedor da SCP.";

struct CidadeDeclarante {
  QString uf, codIbg;
};

// The city of a category or supplier; a missing row leaves both empty.
CidadeDeclarante CidadeDeclarantePisCof(int codCid) {
  Consulta q;
  q.SQL << QStringLiteral("select uf, codibg from cidade where cod = :cod");
  q.SetParam(QStringLiteral("cod"), codCid);
  q.Open();
  if (q.Eof()) return {};
  return {q.FieldByName(QStringLiteral("uf"))->AsString().trimmed().toUpper(),
          q.FieldByName(QStringLiteral("codibg"))->AsString().trimmed()};
}

// The first road: a single category whose row has a name.
bool DeclaranteCategoria(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  if (p.categorias.size() != 1 || !ExisteColuna(QStringLiteral("categori"), QStringLiteral("raz"))) return false;
  const bool temCgc = ExisteColuna(QStringLiteral("categori"), QStringLiteral("cgc"));
  const bool temCidade = ExisteColuna(QStringLiteral("categori"), QStringLiteral("codcid"));
  Consulta q;
  q.SQL << QStringLiteral("select * from categori where cod = :cod");
  q.SetParam(QStringLiteral("cod"), p.categorias.first());
  q.Open();
  if (q.Eof() || q.FieldByName(QStringLiteral("raz"))->AsString().trimmed().isEmpty()) return false;
  e.DecRaz = RemoverAcentos(q.FieldByName(QStringLiteral("raz"))->AsString().trimmed());
  e.DecCgc = CodigoSped(temCgc ? q.FieldByName(QStringLiteral("cgc"))->AsString() : p.emitente.cnpj);
  e.DecUf.clear(), e.DecCodIbg.clear();
  if (temCidade) {
    const CidadeDeclarante c = CidadeDeclarantePisCof(q.FieldByName(QStringLiteral("codcid"))->AsInteger());
    e.DecUf = c.uf, e.DecCodIbg = c.codIbg;
  }
  e.tCat = true;
  return true;
}

bool DeclaranteFornecedor(EstadoEfdPisCof& e, int codFor) {
  Consulta q;
  q.SQL << QStringLiteral("select raz, cgc, codcid from forneced where cod = :cod");
  q.SetParam(QStringLiteral("cod"), codFor);
  q.Open();
  if (q.Eof()) return false;
  e.DecRaz = RemoverAcentos(q.FieldByName(QStringLiteral("raz"))->AsString().trimmed());
  e.DecCgc = CodigoSped(q.FieldByName(QStringLiteral("cgc"))->AsString());
  const CidadeDeclarante c = CidadeDeclarantePisCof(q.FieldByName(QStringLiteral("codcid"))->AsInteger());
  e.DecUf = c.uf, e.DecCodIbg = c.codIbg;
  return true;
}

void DeclaranteEmitente(EstadoEfdPisCof& e, const EmitenteEfdPisCof& emi) {
  e.DecRaz = emi.razaoSocial;
  e.DecCgc = CodigoSped(emi.cnpj);
  e.DecUf = emi.uf;
  e.DecCodIbg = emi.codCidade;
}
}  // namespace

QString CodigoVersaoEfdPisCof(const QDate& fim) {
  return fim >= QDate(2012, 8, 1) ? QStringLiteral("003") : QStringLiteral("002");
}

QString NomeArquivoEfdPisCof(const QDate& inicio) {
  return QStringLiteral("EFD_PIS_COFINS_%1_%2.txt")
      .arg(inicio.month(), 2, 10, QLatin1Char('0'))
      .arg(inicio.year(), 4, 10, QLatin1Char('0'));
}

bool LerDeclaranteEfdPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, ParadaEfdPisCof& parada) {
  e.tCat = false;
  // The state registration is always the company's own, as the layout's
  // field wants it: digits and letters.
  e.DecIns = CodigoSped(p.emitente.ie);
  if (DeclaranteCategoria(e, p)) return true;
  const bool scp = p.indNatPesJur == kNaturezaScp;
  if (p.codFor > 0 || scp) {
    const int fornecedor = scp ? p.codForSocConPar : p.codFor;
    if (fornecedor > 0 && DeclaranteFornecedor(e, fornecedor)) return true;
    if (scp) {
      parada = {QString::fromUtf8(kSemFornecedorScp), QStringLiteral("eCodForSocConPar")};
      return false;
    }
  }
  // A supplier code that names no supplier: the company's own data.
  DeclaranteEmitente(e, p.emitente);
  return true;
}

void Registro0000PisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  const QString indSitEsp = p.sitEsp == kSituacaoNenhuma ? QString() : QString::number(p.sitEsp);
  const int indAtiv = p.atiEmp == kAtividadeOutros ? 9 : p.atiEmp;
  e.arquivo.Linha(QStringLiteral("0000"),
                  {CodigoVersaoEfdPisCof(p.fim), QString::number(p.tipEsc), indSitEsp, p.codRecAnt,
                   DataSped(p.inicio), DataSped(p.fim), e.DecRaz, e.DecCgc, e.DecUf, e.DecCodIbg, p.sufEmp,
                   CompletarEsquerda(p.indNatPesJur, QStringLiteral("00")), QString::number(indAtiv)});
}
