#include "business/estoque_itens.h"

#include <QStringList>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {
// The documents, their item tables and the items' link to the header.
struct DocumentoEstoque {
  const char* cabecalho;
  const char* itens;
  const char* ligacao;
  bool producao;   // a table of the production module
};

const DocumentoEstoque DocumentosEstoque[] = {{"VenCon", "itevenco", "codvencon", false},
                                              {"DifEst", "itedifes", "coddifest", false},
                                              {"ReqMat", "itereqma", "codreqmat", false},
                                              {"Transfer", "itetra", "codtra", true}};

const DocumentoEstoque* AcharDocumentoEstoque(const QString& tabMas) {
  for (const DocumentoEstoque& d : DocumentosEstoque)
    if (tabMas.compare(QLatin1String(d.cabecalho), Qt::CaseInsensitive) == 0) return &d;
  return nullptr;
}

struct CabecalhoEstoque {
  int cod = 0;
  QString direcao;     // "S", "E", "0" none
  int codPlaCon = 0;   // requisitions
};

bool EhRequisicao(const DocumentoEstoque& d) { return qstrcmp(d.cabecalho, "ReqMat") == 0; }

// The header, or false when it (or the module that keeps it) is missing.
bool LerCabecalhoEstoque(const DocumentoEstoque& d, int cod, CabecalhoEstoque& c) {
  if (d.producao && !RegCli.Cadastro[EmpresaAtual].Producao) return false;
  const QString tabela = QString::fromLatin1(d.cabecalho).toLower();
  QString colunas;
  if (d.producao)
    colunas = QStringLiteral("case when sitdes = 2 then 'E' else '0' end, 0");
  else if (EhRequisicao(d))
    colunas = QStringLiteral("entsai, codplacon");
  else
    colunas = QStringLiteral("entsai, 0");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, ") + colunas + QStringLiteral(" from ") + tabela + QStringLiteral(" where cod = $1"),
      {cod});
  if (r.Linhas() == 0) return false;
  c = {InteiroEm(r, 0, 0), TextoEm(r, 0, 1).trimmed(), InteiroEm(r, 0, 2)};
  return true;
}

// The item to add to (SomarQtd): same product, same value, same lot when given.
int AcharItemIgual(const DocumentoEstoque& d, int cabecalho, const QString& produto, const QString& valVen,
                   const QString& lot) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, val, numlot from ") + QLatin1String(d.itens) +
                                        QStringLiteral(" where ") + QLatin1String(d.ligacao) +
                                        QStringLiteral(" = $1 and codmer = $2 order by cod"),
                                    {cabecalho, produto});
  const QString procurado = ValorParaComparar(ConverterReal(valVen));
  for (int i = 0; i < r.Linhas(); ++i) {
    if (ValorParaComparar(DecimalEm(r, i, 1).ParaDouble()) != procurado) continue;
    if (!lot.isEmpty() && TextoEm(r, i, 2) != lot) continue;
    return InteiroEm(r, i, 0);
  }
  return 0;
}

// The requisition item's account: the product's when it exists, else the header's.
QVariant ContaRequisicao(const QString& produto, int contaCabecalho, bool& achouProduto) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select m.codplacon, p.cod from mercador m "
                                                   "left join placon p on p.cod = m.codplacon where m.cod = $1"),
                                    {produto});
  achouProduto = r.Linhas() > 0;
  if (!achouProduto) return {};
  return r.Nulo(0, 1) ? contaCabecalho : InteiroEm(r, 0, 0);
}

struct PedidoItemEstoque {
  const DocumentoEstoque& doc;
  const CabecalhoEstoque& cab;
  bool somarQtd;
  QString valVen, desIte, lot;
};

int GravarItemEstoque(const PedidoItemEstoque& p, const QString& produto, const Decimal& qua) {
  const int existente = p.somarQtd && p.desIte.isEmpty() ? AcharItemIgual(p.doc, p.cab.cod, produto, p.valVen, p.lot) : 0;
  const QString itens = QLatin1String(p.doc.itens);
  const QVariant hora = Relogio::Agora().time();
  const QVariant lote = p.lot.isEmpty() ? QVariant() : QVariant(p.lot);
  const QVariantList valores{p.cab.cod, produto, QVariant::fromValue(qua), QVariant::fromValue(ConverterMoeda(p.valVen)),
                             p.desIte, hora, lote};
  ResultadoPg r;
  if (existente) {
    r = ExecutarMeu(QStringLiteral("update ") + itens + QStringLiteral(" set ") + QLatin1String(p.doc.ligacao) +
                        QStringLiteral(" = $1, codmer = $2, qua = coalesce(qua, 0) + $3, val = $4, obs = $5, hor = $6, "
                                       "numlot = coalesce($7, numlot) where cod = $8 returning cod"),
                    QVariantList(valores) << existente);
  } else {
    r = ExecutarMeu(QStringLiteral("insert into ") + itens + QStringLiteral(" (") + QLatin1String(p.doc.ligacao) +
                        QStringLiteral(", codmer, qua, val, obs, hor, numlot) values ($1, $2, $3, $4, $5, $6, $7) "
                                       "returning cod"),
                    valores);
  }
  const int cod = InteiroEm(r, 0, 0);
  if (EhRequisicao(p.doc)) {
    bool achou = false;
    const QVariant conta = ContaRequisicao(produto, p.cab.codPlaCon, achou);
    if (achou) ExecutarMeu(QStringLiteral("update itereqma set codplacon = $2 where cod = $1"), {cod, conta});
  }
  return cod;
}

// Stock then item; 0 with the message in UltimaMensagemErro on failure (the
// caller shows it once its transaction has closed).
int InserirUmItemEstoque(const PedidoItemEstoque& p, const QString& produto, const Decimal& qua) {
  if (p.cab.direcao == QLatin1String("S") || p.cab.direcao == QLatin1String("E")) {
    if (!BaixarEstoqueItem(produto, p.cab.direcao == QLatin1String("S"), qua, true, true)) return 0;
  } else if (p.cab.direcao != QLatin1String("0")) {
    return 0;
  }
  try {
    return GravarItemEstoque(p, produto, qua);
  } catch (const std::exception& e) {
    UltimaMensagemErro = QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e);
    return 0;
  }
}

int InserirItensEstoque(const QString& tabMas, int codTabMas, bool somarQtd, const QString& codMer,
                        const QString& quaVen, const QString& valVen, const QString& desIte, const QString& lot) {
  const DocumentoEstoque* doc = AcharDocumentoEstoque(tabMas);
  CabecalhoEstoque cab;
  if (!doc || !LerCabecalhoEstoque(*doc, codTabMas, cab)) {
    UltimaMensagemErro = QStringLiteral("Registro na tabela ") + tabMas + QStringLiteral(" não encontrado");
    return 0;
  }
  const PedidoItemEstoque pedido{*doc, cab, somarQtd, valVen, desIte, lot};
  const QStringList produtos = codMer.split(u'\t');
  const QStringList quantidades = quaVen.split(u'\t');
  TransacaoProcedimento transacao;
  if (cab.direcao == QLatin1String("S") || cab.direcao == QLatin1String("E")) {
    QList<int> linhas;
    for (const QString& produto : produtos) linhas << produto.trimmed().toInt();
    BloquearLinhasEstoque(linhas);
  }
  int ultimo = 0;
  for (qsizetype i = 0; i < produtos.size(); ++i) {
    if (produtos[i].trimmed().isEmpty()) continue;
    ultimo = InserirUmItemEstoque(pedido, produtos[i].trimmed(), ConverterMoeda(quantidades.value(i)));
    if (!ultimo) return 0;
  }
  transacao.Confirmar();
  return ultimo;
}

int InserirItemMercadoriaGBD(const QString& tabMas, int codTabMas, bool somarQtd, const QStringList& textos) {
  static const char* const nomes[] = {"CodMer=", "QuaVen=", "ValVen=", "ValDes=", "ValCus=",
                                      "PorCom=", "AliIcm=", "DesIte="};
  QStringList linhas{LinhaSepMilhar(), LinhaSepDecimal(), QStringLiteral("TabMas=") + tabMas,
                     QStringLiteral("CodTabMas=") + QString::number(codTabMas)};
  for (int i = 0; i < 8; ++i) linhas << QLatin1String(nomes[i]) + textos[i];
  linhas << QStringLiteral("SomarQtd=") + (somarQtd ? u'1' : u'0');
  const RespostaGBD r = ExecutarComandoGBD(QStringLiteral("InserirItemMercadoria"), linhas);
  UltimaMensagemErro = r.ok ? QString() : r.mensagem;
  return r.ok ? r.Resultado().trimmed().toInt() : 0;
}
}  // namespace

QString ValorParaComparar(double valor) { return QString::asprintf("%20.6f", valor); }

int InserirItemMercadoria(const QString& TabMas, int CodTabMas, bool SomarQtd, const QString& CodMer,
                          const QString& QuaVen, const QString& ValVen, const QString& ValDes, const QString& ValCus,
                          const QString& PorCom, const QString& AliIcm, const QString& DesIte, const QString& Lot) {
  if (UsarGBD)
    return InserirItemMercadoriaGBD(TabMas, CodTabMas, SomarQtd,
                                    {CodMer, QuaVen, ValVen, ValDes, ValCus, PorCom, AliIcm, DesIte});
  try {
    return InserirItensEstoque(TabMas, CodTabMas, SomarQtd, CodMer, QuaVen, ValVen, DesIte, Lot);
  } catch (const std::exception& e) {
    UltimaMensagemErro = QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e);
    return 0;
  }
}
