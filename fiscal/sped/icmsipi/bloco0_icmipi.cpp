#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>

#include "fiscal/sped/formato_sped.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/documento_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"
#include "fiscal/sped/icmsipi/tipo_item_efd_icmipi.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"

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

// The documents whose registers cite a participant: the NF-e and the CT-e
// (a consumer's NFC-e names none).
bool CitaParticipanteEfd0(Consulta& q) {
  const QString modelo = CampoEfd0(q, "modnot").trimmed();
  return modelo == QStringLiteral("55") || modelo == QStringLiteral("57");
}

// One line per distinct participant code: the layout refuses a file that
// lists one code twice, even for two customers apart in code order.
void Efd0150(EstadoEfdIcmIpi& e, SelecaoEfdIcmIpi& s) {
  Consulta& q = s.Abrir(OrdemEfd0("notfis.codcli"));
  QSet<QString> escritos;
  for (; !q.Eof(); q.Next()) {
    if (!CitaParticipanteEfd0(q)) continue;
    const QString cgc = SemPontuacaoEfd0(CampoEfd0(q, "cgcnot")).trimmed();
    const QString codPart = CodigoParticipanteEfd(cgc, q.FieldByName(QStringLiteral("codclinot"))->AsInteger());
    if (escritos.contains(codPart)) continue;
    escritos.insert(codPart);
    const int pais = q.FieldByName(QStringLiteral("codpai"))->AsInteger();
    QString cnpj, cpf, ie;
    if (pais == kBrasilEfd) {
      (cgc.size() < 12 ? cpf : cnpj) = cgc;
      const QString inscricao = SemPontuacaoEfd0(CampoEfd0(q, "insestnot"));
      // A person without a state registration declares none.
      ie = (cgc.size() == 11 && inscricao.toUpper() == QStringLiteral("ISENTO")) ? QString() : inscricao;
    }
    e.arquivo.Linha(QStringLiteral("0150"),
                    {codPart, CampoEfd0(q, "razsocnot"), QString::number(pais), cnpj, cpf, ie,
                     CampoEfd0(q, "cidnot"), QString(), CampoEfd0(q, "endnot"), QString(), QString(),
                     CampoEfd0(q, "bainot")});
  }
}

bool DeTerceiroEfd0(Consulta& q) { return CampoEfd0(q, "proter").trimmed() == QStringLiteral("T"); }

// The rows that block C writes as C170 lines: a supplier's NF-e items.
bool ItemC170Efd0(Consulta& q) { return DeTerceiroEfd0(q) && CampoEfd0(q, "modnot").trimmed() == QStringLiteral("55"); }

struct ProdutosEfd0 {
  std::vector<QStringList> linhas;
  QSet<QString> unidades;
  // By product: the units its C170 lines cite that are not its 0200 unit.
  QHash<int, QSet<QString>> outrasUnidades;
  // By product, in the order of linhas: its 0220 lines (unit, factor).
  QHash<int, QList<QStringList>> conversoes;
};

constexpr int kCampoUnidade0200 = 4;

// The products are gathered first, so that their types are read in one
// statement and their units are known to 0190.
ProdutosEfd0 LerProdutosEfd0(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& s) {
  constexpr int kCampoTipo = 5;
  Consulta& q = s.Abrir(OrdemEfd0("itenotfi.codmer"));
  const bool comCest = p.fim > QDate(2017, 1, 1);
  std::vector<int> produtos;
  ProdutosEfd0 r;
  for (; !q.Eof(); q.Next()) {
    const int produto = q.FieldByName(QStringLiteral("codmernot"))->AsInteger();
    if (!DeTerceiroEfd0(q)) continue;
    if (produto == e.ultimoProduto && !r.linhas.empty()) {
      // The rows come by product: its 0200 is the last line gathered.
      const QString unidade = CampoEfd0(q, "uninot").trimmed().toUpper();
      if (ItemC170Efd0(q) && unidade != r.linhas.back()[kCampoUnidade0200]) r.outrasUnidades[produto].insert(unidade);
      continue;
    }
    e.ultimoProduto = produto;
    QString ncm = CampoEfd0(q, "ncmnot").trimmed();
    ncm.remove(u'.');
    const Decimal aliquota = q.FieldByName(QStringLiteral("ali"))->AsCurrency().Arredondar(0);
    const QString unidade = CampoEfd0(q, "uninot").trimmed().toUpper();
    QStringList campos{QString::number(produto), CampoEfd0(q, "desmernot"), QString(), QString(), unidade, QString(),
                       ncm, QString(), CampoEfd0(q, "gennot"), QString(), NumeroSpedCurto(aliquota)};
    if (comCest) campos << CampoEfd0(q, "cest");
    produtos.push_back(produto);
    r.linhas.push_back(campos);
    r.unidades.insert(unidade);
  }
  const QHash<int, QString> tipos = TiposItemEfd(produtos);
  for (size_t i = 0; i < r.linhas.size(); ++i) r.linhas[i][kCampoTipo] = TipoItemDe(tipos, produtos[i]);
  return r;
}

// The 0220 lines of the products whose items came in another unit: the
// product's register converts its purchase unit (UniCom) into its unit
// (Uni) by FatConUni, so either of the two converts into the other.  A unit
// the register cannot convert is a missing datum of the file.
void ConversoesEfd0(ProdutosEfd0& r, QStringList& faltas) {
  if (r.outrasUnidades.isEmpty()) return;
  const QList<int> codigos = r.outrasUnidades.keys();
  const ResultadoPg q = ExecutarMeu(
      QStringLiteral("select cod, upper(trim(coalesce(uni, ''))), upper(trim(coalesce(unicom, ''))), "
                     "coalesce(fatconuni, 0) from mercador where cod = any($1::integer[])"),
      {VetorPg(codigos)});
  struct Unidades {
    QString uni, unicom;
    Decimal fator;
  };
  QHash<int, Unidades> cadastro;
  for (int l = 0; l < q.Linhas(); ++l)
    cadastro.insert(InteiroEm(q, l, 0), {TextoEm(q, l, 1), TextoEm(q, l, 2), DecimalEm(q, l, 3)});
  for (const QStringList& linha : r.linhas) {
    const int produto = linha[0].toInt();
    const auto outras = r.outrasUnidades.constFind(produto);
    if (outras == r.outrasUnidades.cend()) continue;
    QStringList unidades(outras->cbegin(), outras->cend());
    unidades.sort();
    const QString inventario = linha[kCampoUnidade0200];
    const Unidades u = cadastro.value(produto);
    for (const QString& unidade : unidades) {
      Decimal fator;
      if (u.fator > Decimal(0) && unidade == u.unicom && inventario == u.uni) fator = u.fator;
      else if (u.fator > Decimal(0) && unidade == u.uni && inventario == u.unicom) fator = Decimal(1) / u.fator;
      if (fator > Decimal(0)) {
        r.conversoes[produto].append({unidade, NumeroSpedCurto(fator)});
        continue;
      }
      faltas << QStringLiteral("- Produto %1 sem fator de conversão de %2 para %3 no cadastro (Unidade de "
                               "Compra e Fator de Conversão).")
                    .arg(linha[0], unidade, inventario);
    }
  }
}

// Every unit the file cites, the products' (0200) and the items' (C170),
// each once in unit order with its description.
QMap<QString, QString> UnidadesEfd0(SelecaoEfdIcmIpi& s, const QSet<QString>& dosProdutos) {
  Consulta& q = s.Abrir(OrdemEfd0("itenotfi.uni"));
  QMap<QString, QString> unidades;
  for (; !q.Eof(); q.Next()) {
    const QString unidade = CampoEfd0(q, "uninot").trimmed().toUpper();
    if (!dosProdutos.contains(unidade) && !ItemC170Efd0(q)) continue;
    QString& descricao = unidades[unidade];
    if (descricao.isEmpty()) descricao = CampoEfd0(q, "desunimed").trimmed();
  }
  return unidades;
}

// The supplier documents' CFOPs with their descriptions, in CFOP order.
QMap<QString, QString> NaturezasEfd0(SelecaoEfdIcmIpi& s) {
  Consulta& q = s.Abrir(OrdemEfd0("itenotfi.cfo"));
  QMap<QString, QString> naturezas;
  for (; !q.Eof(); q.Next()) {
    if (!DeTerceiroEfd0(q)) continue;
    QString& descricao = naturezas[CampoEfd0(q, "cfonot").trimmed()];
    if (descricao.isEmpty()) descricao = CampoEfd0(q, "descfonot").trimmed();
  }
  return naturezas;
}

// The codes of a table whose description is empty.
QStringList SemDescricaoEfd0(const QMap<QString, QString>& tabela) {
  QStringList codigos;
  for (auto it = tabela.cbegin(); it != tabela.cend(); ++it)
    if (it.value().isEmpty()) codigos << (it.key().isEmpty() ? QStringLiteral("(em branco)") : it.key());
  return codigos;
}

void EscreverTabelaEfd0(EstadoEfdIcmIpi& e, const char* registro, const QMap<QString, QString>& tabela) {
  for (auto it = tabela.cbegin(); it != tabela.cend(); ++it)
    e.arquivo.Linha(QLatin1String(registro), {it.key(), it.value()});
}
}  // namespace

bool Bloco0IcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& selecao, QStringList& faltas) {
  e.Passo(QStringLiteral("Gerando dados de produto"));
  ProdutosEfd0 produtos = LerProdutosEfd0(e, p, selecao);
  e.Passo(QStringLiteral("Gerando dados de unidade de medida"));
  const QMap<QString, QString> unidades = UnidadesEfd0(selecao, produtos.unidades);
  e.Passo(QStringLiteral("Gerando dados de CFOP"));
  const QMap<QString, QString> naturezas = NaturezasEfd0(selecao);
  selecao.Fechar();
  if (const QStringList sem = SemDescricaoEfd0(unidades); !sem.isEmpty())
    faltas << QStringLiteral("- Unidade de medida sem descrição no cadastro: %1.").arg(sem.join(QStringLiteral(", ")));
  if (const QStringList sem = SemDescricaoEfd0(naturezas); !sem.isEmpty())
    faltas << QStringLiteral("- CFOP sem descrição no cadastro: %1.").arg(sem.join(QStringLiteral(", ")));
  ConversoesEfd0(produtos, faltas);
  if (!faltas.isEmpty()) return false;
  e.arquivo.Linha(QStringLiteral("0001"), {QStringLiteral("0")});
  Efd0005(e, p.empresa);
  Efd0100(e, p);
  e.Passo(QStringLiteral("Gerando dados de cliente"));
  Efd0150(e, selecao);
  EscreverTabelaEfd0(e, "0190", unidades);
  for (const QStringList& linha : produtos.linhas) {
    e.arquivo.Linha(QStringLiteral("0200"), linha);
    for (const QStringList& conversao : produtos.conversoes.value(linha[0].toInt()))
      e.arquivo.Linha(QStringLiteral("0220"), conversao);
  }
  EscreverTabelaEfd0(e, "0400", naturezas);
  selecao.Fechar();
  // The block's lines with |0000| and this one.
  e.arquivo.Linha(QStringLiteral("0990"), {QString::number(e.arquivo.LinhasBloco(u'0') + 1)});
  return true;
}
