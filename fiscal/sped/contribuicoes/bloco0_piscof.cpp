#include <QSet>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/selecao_efd_piscof.h"
#include "fiscal/sped/icmsipi/participante_efd.h"
#include "fiscal/sped/formato_sped.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"

namespace {
constexpr int kBrasilPisCof = 1058;

QString CampoPisCof0(const Consulta& q, const char* nome) {
  return q.FieldByName(QString::fromLatin1(nome))->AsString().trimmed();
}

// COD_SCP: the identifier as a whole number, fourteen digits.
QString CodigoScpPisCof(const QString& socConPar) {
  return CompletarEsquerda(ConverterInteiro(socConPar.trimmed()), QStringLiteral("00000000000000"));
}

QString RazaoFornecedorPisCof(int codFor, bool& achou) {
  Consulta q;
  q.SQL << QStringLiteral("select raz from forneced where cod = :cod");
  q.SetParam(QStringLiteral("cod"), codFor);
  q.Open();
  achou = !q.Eof();
  return achou ? CampoPisCof0(q, "raz") : QString();
}

// The declarant is an SCP: its own identifier, from the owner rows of its
// supplier.
void Efd0035Scp(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  bool achou = false;
  const QString raz = RazaoFornecedorPisCof(p.codFor, achou);
  if (!achou) return;
  QString codScp;
  if (p.Imobiliario()) {
    Consulta q;
    q.SQL << QStringLiteral("select socconpar from forimo where codfor = :cod order by cod limit 1");
    q.SetParam(QStringLiteral("cod"), p.codFor);
    q.Open();
    if (!q.Eof()) codScp = CodigoScpPisCof(CampoPisCof0(q, "socconpar"));
  }
  e.arquivo.Linha(QStringLiteral("0035"), {codScp, raz, QString()});
}

// The declarant is the ostensive partner: one line per other owner (with
// an SCP identifier) of the developments where its supplier owns units.
void Efd0035Socios(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  if (!p.Imobiliario()) return;
  Consulta lotes;
  lotes.SQL << QStringLiteral(
      "select distinct imovel.codlot from forimo join imovel on imovel.cod = forimo.codimo "
      "where forimo.codfor = :cod and imovel.codlot is not null");
  lotes.SetParam(QStringLiteral("cod"), p.codFor);
  lotes.Open();
  QList<int> codigos;
  for (; !lotes.Eof(); lotes.Next()) codigos << lotes.FieldByName(QStringLiteral("codlot"))->AsInteger();
  Consulta q;
  q.SQL << QStringLiteral(
      "select forimo.codfor as codfor, forimo.socconpar as socconpar, forneced.raz as raz "
      "from loteamen join imovel on imovel.codlot = loteamen.cod "
      "join forimo on forimo.codimo = imovel.cod left join forneced on forneced.cod = forimo.codfor "
      "where coalesce(forimo.socconpar, '') <> ''");
  if (!codigos.isEmpty()) {
    q.SQL << QStringLiteral("and loteamen.cod = any(:lotes::int[])");
    q.SetParam(QStringLiteral("lotes"), ArranjoInteirosEfd(codigos));
  }
  q.SQL << QStringLiteral("order by forimo.codfor, forimo.cod");
  q.Open();
  int ultimo = 0;
  for (; !q.Eof(); q.Next()) {
    const int codFor = q.FieldByName(QStringLiteral("codfor"))->AsInteger();
    if (codFor == p.codFor || codFor == ultimo) continue;
    ultimo = codFor;
    e.arquivo.Linha(QStringLiteral("0035"),
                    {CodigoScpPisCof(CampoPisCof0(q, "socconpar")), CampoPisCof0(q, "raz"), QString()});
  }
}

void Efd0035(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  if (p.indNatPesJur == kNaturezaScp) Efd0035Scp(e, p);
  else if (p.indNatPesJur == 3 || p.indNatPesJur == 4) Efd0035Socios(e, p);
}

// The digits of a phone; an edit left at its empty mask ("(  )    -    ")
// has a blank at its second character and gives none.
QString FonePisCof(const QString& fone) {
  return fone.size() > 1 && fone.at(1).isDigit() ? SomenteNumeros(fone) : QString();
}

// The office's address typed in one box ("Rua A, 123 - Sala 4") is split as
// a participant's is: a street without a number stays the street.
void Efd0100(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  const EnderecoParticipanteEfd a = EnderecoParticipanteDe(p.endEsc, QString());
  e.arquivo.Linha(QStringLiteral("0100"),
                  {p.nomCon, p.cpfCon, p.crcCon, CodigoSped(p.cgcEsc), CodigoSped(p.cepEsc), RemoverAcentos(a.end),
                   RemoverAcentos(a.num), RemoverAcentos(a.complemento), RemoverAcentos(p.baiEsc), FonePisCof(p.telEsc),
                   FonePisCof(p.faxEsc), p.emaEsc, p.codIbgCidEsc});
}

Decimal CentesimosPisCof(int centesimos) { return Decimal(centesimos) / Decimal(100); }

// Both rates, rounded to two decimals, are pis and cof hundredths.
bool TaxasPisCof(const EstadoEfdPisCof& e, int pis, int cof) {
  return e.AliPis.Arredondar(2) == CentesimosPisCof(pis) && e.AliCof.Arredondar(2) == CentesimosPisCof(cof);
}

void Efd0110(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  const QString incidencia = TaxasPisCof(e, 65, 300)   ? QStringLiteral("2")
                             : TaxasPisCof(e, 165, 760) ? QStringLiteral("1")
                                                              : QStringLiteral("3");
  const QString apropriacao = p.aprCreCom > 0 ? QString::number(p.aprCreCom) : QString();
  const Decimal pis = e.AliPis.Arredondar(2);
  const QString tipo = (pis == CentesimosPisCof(165) || pis == CentesimosPisCof(65)) ? QStringLiteral("1")
                                                                                         : QStringLiteral("2");
  QString regime;
  if (p.Imobiliario()) regime = p.lucPre > 0 ? QString::number(p.lucPre) : QStringLiteral("9");
  e.arquivo.Linha(QStringLiteral("0110"), {incidencia, apropriacao, tipo, regime});
}

void Efd0140Categorias(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  if (p.categorias.isEmpty() || !ExisteColuna(QStringLiteral("categori"), QStringLiteral("raz"))) return;
  const bool temIns = ExisteColuna(QStringLiteral("categori"), QStringLiteral("ins"));
  for (int cat : p.categorias) {
    Consulta q;
    q.SQL << QStringLiteral(
        "select categori.*, cidade.uf as ufcid, cidade.codibg as codibgcid from categori "
        "left join cidade on cidade.cod = categori.codcid where categori.cod = :cod");
    q.SetParam(QStringLiteral("cod"), cat);
    q.Open();
    if (q.Eof()) continue;
    const QString cgc = CodigoSped(CampoPisCof0(q, "cgc"));
    if (cgc == e.DecCgc) continue;
    e.arquivo.Linha(QStringLiteral("0140"),
                    {QStringLiteral("1"), CampoPisCof0(q, "raz"), cgc, CampoPisCof0(q, "ufcid"),
                     temIns ? CampoPisCof0(q, "ins") : QString(), CampoPisCof0(q, "codibgcid"), p.insMunEmp,
                     p.sufEmp});
  }
}

void Efd0140(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  e.arquivo.Linha(QStringLiteral("0140"), {QStringLiteral("1"), e.DecRaz, e.DecCgc, e.DecUf, e.DecIns, e.DecCodIbg,
                                           p.insMunEmp, p.sufEmp});
  Efd0140Categorias(e, p);
}

// COD_MUN of a participant: its city by name and state, read with the
// participant's row (a name with an apostrophe is a name like any other).
const char kMunicipioPisCof[] =
    ", (select mun.codibg from cidade mun where mun.cid = coalesce(trim(notfis.cid), '') "
    "and mun.uf = coalesce(trim(notfis.uf), '') order by mun.cod limit 1) as codibgmun";

void Efd0150(EstadoEfdPisCof& e, SelecaoEfdPisCof& s) {
  // Each participant from its first invoice of the period.
  Consulta& q = s.Primeiras(QStringLiteral("notfis.codcli"), QStringLiteral("notfis.c, itenotfi.cod"), QString(),
                            QString::fromLatin1(kMunicipioPisCof));
  int ultimo = 0;
  Participantes0150Efd participantes;
  for (; !q.Eof(); q.Next()) {
    e.Avancar();
    const int codPart = q.FieldByName(QStringLiteral("codclinot"))->AsInteger();
    if (codPart == 0 || codPart == ultimo) continue;
    ultimo = codPart;
    const bool semPais = q.FieldByName(QStringLiteral("codpai"))->IsNull();
    const int pais = q.FieldByName(QStringLiteral("codpai"))->AsInteger();
    if (semPais)
      ExibirMensagem(QString(),
                     QStringLiteral("Nao foi possivel identificar o país do destinatário ") + QString::number(codPart) +
                         QStringLiteral(" nota ") + CampoPisCof0(q, "codnot") +
                         QStringLiteral(", entre em contato com o suporte da Zelkor!"),
                     4, 1);
    QString cnpj, cpf, ie;
    if (!semPais && pais == kBrasilPisCof) {
      const QString codigo = CodigoSped(CampoPisCof0(q, "cgcnot"));
      (codigo.size() < 12 ? cpf : cnpj) = codigo;
      const QString inscricao = CodigoSped(CampoPisCof0(q, "insestnot"));
      ie = inscricao == QStringLiteral("ISENTO") ? QString() : inscricao;
    }
    participantes.Incluir({QString::number(codPart), CampoPisCof0(q, "razsocnot"),
                           semPais ? QString() : QString::number(pais), cnpj, cpf, ie, CampoPisCof0(q, "codibgmun"),
                           QString(), QString(), QString(), QString(), CampoPisCof0(q, "bainot")},
                          CampoPisCof0(q, "endnot"), CampoPisCof0(q, "clifor"), codPart);
  }
  participantes.Escrever(e.arquivo);
}

void Efd0190(EstadoEfdPisCof& e, SelecaoEfdPisCof& s) {
  Consulta& q = s.Primeiras(QStringLiteral("itenotfi.uni"), QStringLiteral("notfis.c, itenotfi.cod"));
  QString ultima = QStringLiteral("0");
  for (; !q.Eof(); q.Next()) {
    e.Avancar();
    const QString unidade = CampoPisCof0(q, "uninot");
    if (unidade.isEmpty() || unidade == ultima) continue;
    ultima = unidade;
    e.arquivo.Linha(QStringLiteral("0190"), {unidade, CampoPisCof0(q, "desunimed")});
  }
}

void Efd0200(EstadoEfdPisCof& e, SelecaoEfdPisCof& s) {
  // The product's first row is its first item's ICMS row when it has one.
  Consulta& q = s.Primeiras(QStringLiteral("itenotfi.codmer"),
                            QStringLiteral("notfis.c, itenotfi.cod, impnf.codimp, impnf.cod"));
  int ultimo = 0;
  for (; !q.Eof(); q.Next()) {
    e.Avancar();
    const int produto = q.FieldByName(QStringLiteral("codmernot"))->AsInteger();
    if (produto == 0 || produto == ultimo) continue;
    ultimo = produto;
    const Decimal aliquota = q.FieldByName(QStringLiteral("ali"))->AsCurrency().Arredondar(0);
    e.arquivo.Linha(QStringLiteral("0200"),
                    {QString::number(produto), CampoPisCof0(q, "desmernot"), QString(), QString(),
                     CampoPisCof0(q, "uninot"), QStringLiteral("99"), CodigoSped(CampoPisCof0(q, "ncmnot")), QString(),
                     CampoPisCof0(q, "gennot"), QString(), NumeroSpedCurto(aliquota)});
  }
}

void Efd0400(EstadoEfdPisCof& e, SelecaoEfdPisCof& s) {
  // Only a third party's entries count: the first such row of each CFOP.
  Consulta& q = s.Primeiras(QStringLiteral("itenotfi.cfo"), QStringLiteral("notfis.c, itenotfi.cod"),
                            QStringLiteral("and notfis.ent = 1 and trim(notfis.proter) = 'T'"));
  QString ultimo = QStringLiteral("0");
  for (; !q.Eof(); q.Next()) {
    e.Avancar();
    const QString cfop = CampoPisCof0(q, "cfonot");
    if (cfop.isEmpty() || cfop == ultimo) continue;
    ultimo = cfop;
    e.arquivo.Linha(QStringLiteral("0400"), {cfop, CampoPisCof0(q, "descfonot")});
  }
}
}  // namespace

void Bloco0PisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, SelecaoEfdPisCof& selecao) {
  e.Passo(QStringLiteral("Gerando bloco 0"));
  e.arquivo.Linha(QStringLiteral("0001"), {QStringLiteral("0")});
  Efd0035(e, p);
  Efd0100(e, p);
  Efd0110(e, p);
  Efd0140(e, p);
  if (p.gerArq == 0 && p.atiEmp != kAtividadeImobiliaria) {
    Efd0150(e, selecao);
    Efd0190(e, selecao);
    Efd0200(e, selecao);
    Efd0400(e, selecao);
    selecao.Fechar();
  }
  // The block's lines with |0000| and this one.
  e.arquivo.Linha(QStringLiteral("0990"), {QString::number(e.arquivo.LinhasBloco(u'0') + 1)});
}
