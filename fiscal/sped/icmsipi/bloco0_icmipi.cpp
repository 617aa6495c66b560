#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>

#include "fiscal/sped/formato_sped.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/documento_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/participante_efd.h"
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
  Participantes0150Efd participantes;
  for (; !q.Eof(); q.Next()) {
    if (!CitaParticipanteEfd0(q)) continue;
    const QString cgc = SemPontuacaoEfd0(CampoEfd0(q, "cgcnot")).trimmed();
    const int codCli = q.FieldByName(QStringLiteral("codclinot"))->AsInteger();
    const QString codPart = CodigoParticipanteEfd(cgc, codCli);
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
    participantes.Incluir({codPart, CampoEfd0(q, "razsocnot"), QString::number(pais), cnpj, cpf, ie,
                           CampoEfd0(q, "cidnot"), QString(), QString(), QString(), QString(), CampoEfd0(q, "bainot")},
                          CampoEfd0(q, "endnot"), CampoEfd0(q, "clifor"), codCli);
  }
  participantes.Escrever(e.arquivo);
}

bool DeTerceiroEfd0(Consulta& q) { return CampoEfd0(q, "proter").trimmed() == QStringLiteral("T"); }

// The rows that block C writes as C170 lines: a supplier's NF-e items.
bool ItemC170Efd0(Consulta& q) { return DeTerceiroEfd0(q) && CampoEfd0(q, "modnot").trimmed() == QStringLiteral("55"); }

// What the product register says of a product's units: its unit, its
// purchase unit and how many of its unit one purchase unit holds (a numeric
// text rounded to six places, empty without a factor above zero).
struct UnidadesCadastroEfd0 {
  QString uni, unicom, fator;
};

struct ProdutosEfd0 {
  std::vector<QStringList> linhas;
  QSet<QString> unidades;
  // By product: the units its C170 lines cite.
  QHash<int, QSet<QString>> unidadesItens;
  QHash<int, UnidadesCadastroEfd0> cadastro;
  // By product, in the order of linhas: its 0220 lines (unit, factor).
  QHash<int, QList<QStringList>> conversoes;
};

constexpr int kCampoUnidade0200 = 4;

QHash<int, UnidadesCadastroEfd0> UnidadesCadastroEfd0De(const std::vector<int>& produtos) {
  QHash<int, UnidadesCadastroEfd0> cadastro;
  if (produtos.empty()) return cadastro;
  const ResultadoPg q = ExecutarMeu(
      QStringLiteral("select cod, upper(trim(coalesce(uni, ''))), upper(trim(coalesce(unicom, ''))), "
                     "case when fatconuni > 0 then round(fatconuni::numeric, 6)::text else '' end "
                     "from mercador where cod = any($1::integer[])"),
      {VetorPg(QList<int>(produtos.begin(), produtos.end()))});
  for (int l = 0; l < q.Linhas(); ++l)
    cadastro.insert(InteiroEm(q, l, 0), {TextoEm(q, l, 1), TextoEm(q, l, 2), TextoEm(q, l, 3)});
  return cadastro;
}

// The products are gathered first, so that their types and units are read
// in one statement each and their units are known to 0190.  The inventory
// unit (UNID_INV) is the register's, in which K200 states the stock; only a
// product without one takes the unit of its first item of the period.
ProdutosEfd0 LerProdutosEfd0(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& s) {
  constexpr int kCampoTipo = 5;
  Consulta& q = s.Abrir(OrdemEfd0("itenotfi.codmer"));
  const bool comCest = p.fim > QDate(2017, 1, 1);
  std::vector<int> produtos;
  ProdutosEfd0 r;
  for (; !q.Eof(); q.Next()) {
    const int produto = q.FieldByName(QStringLiteral("codmernot"))->AsInteger();
    if (!DeTerceiroEfd0(q)) continue;
    const QString unidade = CampoEfd0(q, "uninot").trimmed().toUpper();
    if (ItemC170Efd0(q)) r.unidadesItens[produto].insert(unidade);
    // The rows come by product: its 0200 is the last line gathered.
    if (produto == e.ultimoProduto && !r.linhas.empty()) continue;
    e.ultimoProduto = produto;
    QString ncm = CampoEfd0(q, "ncmnot").trimmed();
    ncm.remove(u'.');
    const Decimal aliquota = q.FieldByName(QStringLiteral("ali"))->AsCurrency().Arredondar(0);
    QStringList campos{QString::number(produto), CampoEfd0(q, "desmernot"), QString(), QString(), unidade, QString(),
                       ncm, QString(), CampoEfd0(q, "gennot"), QString(), NumeroSpedCurto(aliquota)};
    if (comCest) campos << CampoEfd0(q, "cest");
    produtos.push_back(produto);
    r.linhas.push_back(campos);
  }
  const QHash<int, QString> tipos = TiposItemEfd(produtos);
  r.cadastro = UnidadesCadastroEfd0De(produtos);
  for (size_t i = 0; i < r.linhas.size(); ++i) {
    QStringList& linha = r.linhas[i];
    linha[kCampoTipo] = TipoItemDe(tipos, produtos[i]);
    const QString doCadastro = r.cadastro.value(produtos[i]).uni;
    if (!doCadastro.isEmpty()) linha[kCampoUnidade0200] = doCadastro;
    r.unidades.insert(linha[kCampoUnidade0200]);
  }
  return r;
}

// A factor as the register keeps it ("12.000000", "0.083333") in the
// file's form: decimal comma, no trailing zeros ("12", "0,083333").
QString FatorConversaoEfd0(QString numero) {
  if (numero.contains(u'.')) {
    while (numero.endsWith(u'0')) numero.chop(1);
    if (numero.endsWith(u'.')) numero.chop(1);
  }
  return numero.replace(u'.', u',');
}

// The 0220 lines of the products whose items came in a unit other than
// their inventory unit: the register's purchase unit (UniCom) holds
// FatConUni of its unit (Uni).  A unit the register cannot convert is a
// missing datum of the file.
void ConversoesEfd0(ProdutosEfd0& r, QStringList& faltas) {
  for (const QStringList& linha : r.linhas) {
    const int produto = linha[0].toInt();
    const QString inventario = linha[kCampoUnidade0200];
    QStringList unidades;
    for (const QString& unidade : r.unidadesItens.value(produto))
      if (unidade != inventario) unidades << unidade;
    unidades.sort();
    const UnidadesCadastroEfd0 u = r.cadastro.value(produto);
    for (const QString& unidade : unidades) {
      if (!u.fator.isEmpty() && unidade == u.unicom && inventario == u.uni) {
        r.conversoes[produto].append({unidade, FatorConversaoEfd0(u.fator)});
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
  // A register's unit that no item of the period cites: described by the
  // units table.
  QStringList semItem;
  for (const QString& unidade : dosProdutos)
    if (!unidades.contains(unidade)) semItem << unidade;
  if (semItem.isEmpty()) return unidades;
  for (const QString& unidade : semItem) unidades.insert(unidade, QString());
  std::vector<std::optional<QString>> textos(semItem.cbegin(), semItem.cend());
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select upper(trim(unimed)), trim(des) from unimed "
                                                   "where upper(trim(unimed)) = any($1::text[])"),
                                    {VetorTextosPg(textos)});
  for (int l = 0; l < r.Linhas(); ++l)
    if (QString& descricao = unidades[TextoEm(r, l, 0)]; descricao.isEmpty()) descricao = TextoEm(r, l, 1);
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
