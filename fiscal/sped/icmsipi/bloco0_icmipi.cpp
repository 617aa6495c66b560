#include <QSet>

#include "fiscal/sped/formato_sped.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"
#include "fiscal/sped/icmsipi/tipo_item_efd_icmipi.h"
#include "foundation/db/dataset.h"

namespace {
constexpr int kBrasilEfd = 1058;
// Rows that tie on a block's ordering come in document and item order, so
// a product's first rate or a shared CNPJ's first name is always the same.
QString OrdemEfd0(const char* coluna) {
  return QStringLiteral("order by %1, notfis.c, itenotfi.cod").arg(QLatin1String(coluna));
}

QString CampoEfd0(Consulta& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome))->AsString(); }

QString SemCaracteresEfd0(const QString& t, QStringView retirar) {
  QString r;
  for (QChar c : t)
    if (!retirar.contains(c)) r += c;
  return r;
}

// The document's counterpart code: its CNPJ or CPF without punctuation.
QString SemPontuacaoEfd0(const QString& t) { return SemCaracteresEfd0(t, u"-/."); }

void Efd0005(EstadoEfdIcmIpi& e, const EmpresaEfdIcmIpi& emp) {
  e.arquivo.Linha(QStringLiteral("0005"), {emp.fantasia, SemCaracteresEfd0(emp.cep, u".- /"), emp.logradouro, emp.numero,
                                           QString(), emp.bairro, SemCaracteresEfd0(emp.fone, u")(- ."),
                                           QStringLiteral("0000000000"), QString()});
}

void Efd0100(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p) {
  e.arquivo.Linha(QStringLiteral("0100"), {p.nomeContador, CodigoSped(p.cpfContador), p.crcContador, QString(),
                                           QString(), QString(), QString(), QString(), QString(), QString(),
                                           QString(), p.emailContador, p.codIbgeCidadeEscritorio});
}

// One line per distinct participant code: the layout refuses a file that
// lists one code twice, even for two customers apart in code order.
void Efd0150(EstadoEfdIcmIpi& e, SelecaoEfdIcmIpi& s) {
  Consulta& q = s.Abrir(OrdemEfd0("notfis.codcli"));
  QSet<QString> escritos;
  for (; !q.Eof(); q.Next()) {
    const QString codPart = SemPontuacaoEfd0(CampoEfd0(q, "cgcnot"));
    if (escritos.contains(codPart)) continue;
    escritos.insert(codPart);
    const int pais = q.FieldByName(QStringLiteral("codpai"))->AsInteger();
    QString cnpj, cpf, ie;
    if (pais == kBrasilEfd) {
      (codPart.size() < 12 ? cpf : cnpj) = codPart;
      const QString inscricao = SemPontuacaoEfd0(CampoEfd0(q, "insestnot"));
      // A person without a state registration declares none.
      ie = (codPart.size() == 11 && inscricao.toUpper() == QStringLiteral("ISENTO")) ? QString() : inscricao;
    }
    e.arquivo.Linha(QStringLiteral("0150"),
                    {codPart, CampoEfd0(q, "razsocnot"), QString::number(pais), cnpj, cpf, ie,
                     CampoEfd0(q, "cidnot"), QString(), CampoEfd0(q, "endnot"), QString(), QString(),
                     CampoEfd0(q, "bainot")});
  }
}

bool DeTerceiroEfd0(Consulta& q) { return CampoEfd0(q, "proter").trimmed() == QStringLiteral("T"); }

void Efd0190(EstadoEfdIcmIpi& e, SelecaoEfdIcmIpi& s) {
  Consulta& q = s.Abrir(OrdemEfd0("itenotfi.uni"));
  QString ultima = QStringLiteral("0");
  for (; !q.Eof(); q.Next()) {
    const QString unidade = CampoEfd0(q, "uninot").toUpper();
    if (unidade == ultima || q.FieldByName(QStringLiteral("entsainot"))->AsInteger() != 1 ||
        CampoEfd0(q, "modnot").trimmed() == QStringLiteral("57"))
      continue;
    ultima = unidade;
    e.arquivo.Linha(QStringLiteral("0190"), {unidade, CampoEfd0(q, "desunimed")});
  }
}

// The products are gathered first, so that their types are read in one
// statement.
void Efd0200(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& s) {
  constexpr int kCampoTipo = 5;
  Consulta& q = s.Abrir(OrdemEfd0("itenotfi.codmer"));
  const bool comCest = p.fim > QDate(2017, 1, 1);
  std::vector<int> produtos;
  std::vector<QStringList> linhas;
  for (; !q.Eof(); q.Next()) {
    const int produto = q.FieldByName(QStringLiteral("codmernot"))->AsInteger();
    if (produto == e.ultimoProduto || !DeTerceiroEfd0(q)) continue;
    e.ultimoProduto = produto;
    QString ncm = CampoEfd0(q, "ncmnot").trimmed();
    ncm.remove(u'.');
    const Decimal aliquota = q.FieldByName(QStringLiteral("ali"))->AsCurrency().Arredondar(0);
    QStringList campos{QString::number(produto), CampoEfd0(q, "desmernot"), QString(), QString(),
                       CampoEfd0(q, "uninot").toUpper(), QString(), ncm, QString(),
                       CampoEfd0(q, "gennot"), QString(), NumeroSpedCurto(aliquota)};
    if (comCest) campos << CampoEfd0(q, "cest");
    produtos.push_back(produto);
    linhas.push_back(campos);
  }
  const QHash<int, QString> tipos = TiposItemEfd(produtos);
  for (size_t i = 0; i < linhas.size(); ++i) {
    linhas[i][kCampoTipo] = TipoItemDe(tipos, produtos[i]);
    e.arquivo.Linha(QStringLiteral("0200"), linhas[i]);
  }
}

void Efd0400(EstadoEfdIcmIpi& e, SelecaoEfdIcmIpi& s) {
  Consulta& q = s.Abrir(OrdemEfd0("itenotfi.cfo"));
  QString ultimo = QStringLiteral("0");
  for (; !q.Eof(); q.Next()) {
    const QString cfop = CampoEfd0(q, "cfonot");
    if (cfop == ultimo || !DeTerceiroEfd0(q)) continue;
    ultimo = cfop;
    e.arquivo.Linha(QStringLiteral("0400"), {cfop, CampoEfd0(q, "descfonot")});
  }
}
}  // namespace

void Bloco0IcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& selecao) {
  e.arquivo.Linha(QStringLiteral("0001"), {QStringLiteral("0")});
  Efd0005(e, p.empresa);
  Efd0100(e, p);
  Efd0150(e, selecao);
  Efd0190(e, selecao);
  Efd0200(e, p, selecao);
  Efd0400(e, selecao);
  selecao.Fechar();
  // The block's lines with |0000| and this one.
  e.arquivo.Linha(QStringLiteral("0990"), {QString::number(e.arquivo.LinhasBloco(u'0') + 1)});
}
