// The item commands of "&Movimento" besides insertion and deletion: an
// item that is not a registered product, the description, the remark of
// the items (where the installation keeps one) and the buyer's purchase
// order.  Each writes what the signed document carries, so each first asks
// whether the document may still change.
#include <QAction>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/paineis_nota.h"
#include "business/quadro.h"

namespace {
QAction* ComandoItem(QMenu* menu, const char* nome, const char* texto) {
  QAction* a = menu->addAction(QString::fromUtf8(texto));
  a->setObjectName(QLatin1String(nome));
  return a;
}

// One item's columns written only while its note, as stored now, still
// meets condicaoNota (on the note as n): the statement itself decides, so a
// note sent, authorised or printed at another workstation since the form
// read it keeps the item as signed.  False when nothing was written.
bool GravarItemSeNotaPermite(const QString& atribuicoes, const QString& condicaoNota, const QVariantList& valores) {
  return Conexao->ExecSQL(QStringLiteral("update itenotfi i set ") + atribuicoes +
                              QStringLiteral(" from notfis n where i.cod = $1 and n.c = i.cnotfis and ") + condicaoNota,
                          valores) > 0;
}

const QString NotaEmDigitacao = QStringLiteral("coalesce(n.sitnfe, 0) <= 0");

// A typed number for the database: empty stays empty.
QVariant NumeroItemDigitado(const QString& texto) {
  return texto.isEmpty() ? QVariant() : QVariant(ConverterMoeda(texto).TextoSimples());
}
}  // namespace

void FormNotaFiscal::CriarComandosItens() {
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  InserirItemnocadastrado1 = ComandoItem(movimento, "InserirItemnocadastrado1", "Inserir Item não Cadastrado");
  Alterardescriodoitem1 = ComandoItem(movimento, "Alterardescriodoitem1", "Alterar Descrição do Item");
  EditarObservaonosItens1 = ComandoItem(movimento, "EditarObservaonosItens1", "Editar Observação em todos os Itens");
  EditarObservaonoItemselecionado1 =
      ComandoItem(movimento, "EditarObservaonoItemselecionado1", "Editar Observação no Item selecionado");
  // Shown once the items' remark is declared (DeclararObservacaoItens).
  EditarObservaonosItens1->setVisible(false);
  EditarObservaonoItemselecionado1->setVisible(false);
  QMenu* pedido = movimento->addMenu(QStringLiteral("Dados do Pedido de Compra"));
  InformarDadosdoPedidodeCompraTodososItens1 = ComandoItem(
      pedido, "InformarDadosdoPedidodeCompraTodososItens1", "Informar Dados do Pedido de Compra (Todos os Itens)");
  EditarDadosdoPedidodeCompraItemSelecionado1 = ComandoItem(
      pedido, "EditarDadosdoPedidodeCompraItemSelecionado1", "Editar Dados do Pedido de Compra (Item Selecionado)");
  EditarDadosdoPedidodeCompraItemSelecionado1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  AoClicar(InserirItemnocadastrado1, [this] { InserirItemnocadastrado1Click(); });
  AoClicar(Alterardescriodoitem1, [this] { Alterardescriodoitem1Click(); });
  AoClicar(EditarObservaonosItens1, [this] { EditarObservacaoItens(true); });
  AoClicar(EditarObservaonoItemselecionado1, [this] { EditarObservacaoItens(false); });
  AoClicar(InformarDadosdoPedidodeCompraTodososItens1, [this] { DadosPedidoCompra(true); });
  AoClicar(EditarDadosdoPedidodeCompraItemSelecionado1, [this] { DadosPedidoCompra(false); });
  pDadPedCom = PainelNota(this, "pDadPedCom", {{"eNumPedCom", "N° Pedido:", 15}, {"eNumItePedCom", "N° Item:", 6}});
  CriarPainelItemNaoCadastrado();
}

// The panel of an item that is not a registered product: the fields a note's
// item needs, then those it may go without (nothing enforces either group).
// The CFOP, the origin and the situation code are look-ups (F3); the CFOP
// and the situation show their description beside the code.
void FormNotaFiscal::CriarPainelItemNaoCadastrado() {
  auto* painel = new QFrame(this);
  pInsIteNaoCad = painel;
  painel->setObjectName(QStringLiteral("pInsIteNaoCad"));
  painel->setVisible(false);
  auto* coluna = new QVBoxLayout(painel);
  auto grupo = [&](const char* titulo) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), painel);
    auto* linhas = new QFormLayout(g);
    coluna->addWidget(g);
    return std::pair{g, linhas};
  };
  auto campo = [](QWidget* g, QFormLayout* linhas, const char* nome, const char* legenda, int largura,
                  const char* pesquisa = nullptr, const char* descricao = nullptr) {
    auto* e = new QLineEdit(g);
    e->setObjectName(QLatin1String(nome));
    if (largura > 0) e->setMaxLength(largura);
    if (pesquisa) e->setToolTip(QLatin1String(pesquisa));
    auto* rotulo = new QLabel(QString::fromUtf8(legenda), g);
    rotulo->setObjectName(QStringLiteral("l") + QLatin1String(nome).mid(1));
    rotulo->setBuddy(e);
    if (!descricao) {
      linhas->addRow(rotulo, e);
      return e;
    }
    auto* linha = new QHBoxLayout;
    e->setFixedWidth(70);
    linha->addWidget(e);
    auto* d = new QLabel(g);
    d->setObjectName(QLatin1String(descricao));
    d->setMinimumWidth(260);
    linha->addWidget(d, 1);
    linhas->addRow(rotulo, linha);
    return e;
  };
  auto [obrigatorios, lo] = grupo("Campos Obrigatórios");
  campo(obrigatorios, lo, "eInsMer", "Mercadoria:", 120);
  campo(obrigatorios, lo, "eInsUni", "Unidade:", 2);
  campo(obrigatorios, lo, "eInsQua", "Quantidade:", 0);
  campo(obrigatorios, lo, "eInsVal", "Valor:", 0);
  QLineEdit* cfo = campo(obrigatorios, lo, "eInsCfo", "CFOp:", 4, "@CFO.cod;", "lInsCfoDes");
  campo(obrigatorios, lo, "eInsOri", "Origem:", 0, "@OriMer.cod;");
  QLineEdit* tri = campo(obrigatorios, lo, "eInsTri", "CST/CSOSN:", 0, "@TriIcm.cod;", "lInsTriDes");
  campo(obrigatorios, lo, "eInsNcm", "NCM:", 0)->setInputMask(QStringLiteral("9999.99.99;_"));
  auto [opcionais, lp] = grupo("Campos Opcionais");
  campo(opcionais, lp, "eInsFis", "Cód. Fiscal:", 2);
  campo(opcionais, lp, "eInsVol", "Volume:", 0);
  campo(opcionais, lp, "eInsBru", "Peso Bruto:", 0);
  campo(opcionais, lp, "eInsLiq", "Peso Líquido:", 0);
  campo(opcionais, lp, "eCodSer", "Cód. do Serviço:", 5);
  AdicionarBotoesPainelNota(painel, coluna);
  QObject::connect(cfo, &QLineEdit::textChanged, painel, [this] { MostrarRespostasItemNaoCadastrado(); });
  QObject::connect(tri, &QLineEdit::textChanged, painel, [this] { MostrarRespostasItemNaoCadastrado(); });
}

// The descriptions beside the CFOP and the situation code: the look-ups'
// answers, blank while the code names no row.
void FormNotaFiscal::MostrarRespostasItemNaoCadastrado() {
  auto resposta = [this](const char* edit, const char* rotulo, const QString& sql) {
    const QString codigo = TextoPainelNota(pInsIteNaoCad, edit);
    QString texto;
    if (!codigo.isEmpty()) {
      const ResultadoPg r = ExecutarMeu(sql, {codigo});
      if (r.Linhas()) texto = TextoEm(r, 0, 0).trimmed();
    }
    pInsIteNaoCad->findChild<QLabel*>(QLatin1String(rotulo))->setText(texto);
  };
  resposta("eInsCfo", "lInsCfoDes", QStringLiteral("select desnotfis from cfo where cfo = $1"));
  const bool simples = pInsIteNaoCad->findChild<QLineEdit*>(QStringLiteral("eInsTri"))->toolTip() ==
                       QLatin1String("@SitOpeSimNac.cod;");
  const QString codigo = TextoPainelNota(pInsIteNaoCad, "eInsTri");
  bool numero = false;
  codigo.toInt(&numero);
  if (!numero) {
    pInsIteNaoCad->findChild<QLabel*>(QStringLiteral("lInsTriDes"))->clear();
    return;
  }
  resposta("eInsTri", "lInsTriDes",
           simples ? QStringLiteral("select sitopesimnac from sitopesimnac where cod = $1::integer")
                   : QStringLiteral("select triicm from triicm where cod = $1::integer"));
}

void FormNotaFiscal::InserirItemnocadastrado1Click() {
  const int crt =
      LerValorIni(arquivoNFe_, QStringLiteral("Emitente"), QStringLiteral("CRT"), QStringLiteral("0")).trimmed().toInt();
  if (crt > 1 && RegCli.Cadastro[EmpresaAtual].ModContabil) {
    ExibirMensagem(QStringLiteral("Não pode Inserir"),
                   QStringLiteral("A empresa não é do regime Simples Nacional e está configurada para utilizar o "
                                  "módulo fiscal. Dessa forma, é necessário que o produto esteja previamente cadastrado "
                                  "para lançar uma nota fiscal."),
                   1, 1);
    return;
  }
  // The situation code follows the regime: Simples Nacional's CSOSN for
  // CRT 1, the ICMS's CST above it, the designed caption otherwise.
  pInsIteNaoCad->findChild<QLabel*>(QStringLiteral("lInsTri"))
      ->setText(crt == 1 ? QStringLiteral("CSOSN:") : crt > 1 ? QStringLiteral("CST:") : QStringLiteral("CST/CSOSN:"));
  pInsIteNaoCad->findChild<QLineEdit*>(QStringLiteral("eInsTri"))
      ->setToolTip(crt == 1 ? QStringLiteral("@SitOpeSimNac.cod;") : QStringLiteral("@TriIcm.cod;"));
  grdIte->setFocus();
  if (Estado().imp == 1) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Nota Fiscal Impressa"), 1, 1);
    return;
  }
  ConferirDocumentoPodeMudar();
  MostrarNoPainelNota(pInsIteNaoCad, "eInsCfo", p->FieldByName(QStringLiteral("CFOP"))->AsString().trimmed());
  MostrarRespostasItemNaoCadastrado();
  if (ExibirPainelModal(pInsIteNaoCad, QStringLiteral("Entrada de Item não cadastrado"), QStringLiteral("fCliFor")) == 1)
    GravarItemNaoCadastrado();
  if (p->State() == TDataSetState::dsInsert) p->Cancel();
  Somar();
}

// The typed item, its own code as product and reference, and the note's
// totals, in one transaction; no tax rows, no stock.
void FormNotaFiscal::GravarItemNaoCadastrado() {
  PostarAntesDoDetalhe();
  auto texto = [this](const char* nome) {
    const QString t = TextoPainelNota(pInsIteNaoCad, nome);
    return t.isEmpty() ? QVariant() : QVariant(t);
  };
  auto inteiro = [this](const char* nome) {
    const QString t = TextoPainelNota(pInsIteNaoCad, nome);
    return t.isEmpty() ? QVariant() : QVariant(ConverterInteiro(t));
  };
  const Decimal qua = ConverterMoeda(TextoPainelNota(pInsIteNaoCad, "eInsQua"));
  const Decimal valor = ConverterMoeda(TextoPainelNota(pInsIteNaoCad, "eInsVal"));
  try {
    TransacaoGuarda t;
    BloquearNotaDoComando(
        [](const EstadoNota& e) { return RecusaItensNota(e, QStringLiteral("Não pode alterar")); });
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("insert into itenotfi (cnotfis, codnotfis, mer, uni, qua, valven, cfo, codorimer, codtriicm, ncm, "
                       "codser, cf, vol, pesbru, pesliq) values ($1, $2, left($3, 53), $4, $5::numeric, $6::numeric, $7, "
                       "$8, $9, $10, $11, $12, $13::numeric, $14::numeric, $15::numeric) returning cod"),
        {CodigoNota(), p->FieldByName(QStringLiteral("Cod"))->AsInteger(), texto("eInsMer"), texto("eInsUni"),
         qua.TextoSimples(), valor.TextoSimples(), texto("eInsCfo"), inteiro("eInsOri"), inteiro("eInsTri"),
         texto("eInsNcm"), texto("eCodSer"), inteiro("eInsFis"), NumeroItemDigitado(TextoPainelNota(pInsIteNaoCad, "eInsVol")),
         NumeroItemDigitado(TextoPainelNota(pInsIteNaoCad, "eInsBru")),
         NumeroItemDigitado(TextoPainelNota(pInsIteNaoCad, "eInsLiq"))});
    ExecutarMeu(QStringLiteral("update itenotfi set codmer = cod, codbar = cod::text where cod = $1"), {InteiroEm(r, 0, 0)});
    qIte->Close();
    qIte->Open();
    const Decimal montante = qua * valor;
    p->Edit();
    p->FieldByName(QStringLiteral("ValBru"))->SetAsCurrency(p->FieldByName(QStringLiteral("ValBru"))->AsCurrency() + montante);
    p->FieldByName(QStringLiteral("ValLiq"))->SetAsCurrency(p->FieldByName(QStringLiteral("ValLiq"))->AsCurrency() + montante);
    p->FieldByName(QStringLiteral("qua"))->SetAsCurrency(p->FieldByName(QStringLiteral("qua"))->AsCurrency() + qua);
    p->Post();
    t.Confirmar();
  } catch (const std::exception& e) {
    if (p->Editando()) p->Cancel();
    p->Refresh();
    if (!MostrarSeRecusa(e))
      ExibirMensagem(QStringLiteral("Erro desconhecido"),
                     QStringLiteral("Não foi possível inserir||Mensagem:|") + TextoDaFalha(e), 1, 1);
  }
  qIte->Close();
  qIte->Open();
}

void FormNotaFiscal::Alterardescriodoitem1Click() {
  if (Estado().sitNfe > 0) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Nota Fiscal não está em digitação."), 1, 1);
    return;
  }
  if (!qIte->Active() || qIte->IsEmpty()) return;
  const int linha = qIte->RecNo();
  int resposta = 0;
  QString texto;
  PerguntarValor(QStringLiteral("Descrição do Item"), QStringLiteral("Descrição:"),
                 qIte->FieldByName(QStringLiteral("Mer"))->AsString().trimmed(), 0, resposta, texto);
  if (resposta != 1) return;
  if (!GravarItemSeNotaPermite(QStringLiteral("mer = left($2, 53)"), NotaEmDigitacao,
                               {qIte->FieldByName(QStringLiteral("cod"))->AsInteger(), texto})) {
    p->Refresh();
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Nota Fiscal não está em digitação."), 1, 1);
  }
  qIte->Close();
  qIte->Open();
  qIte->SetRecNo(std::min(linha, qIte->RecordCount()));
}

// The remark of every item in turn (todos) or of the current one; a
// cancelled question skips its item.
void FormNotaFiscal::EditarObservacaoItens(bool todos) {
  if (!qIte->Active() || qIte->IsEmpty() || !qIte->FindField(QStringLiteral("obs"))) return;
  ConferirDocumentoPodeMudar();
  const int linha = qIte->RecNo();
  for (todos ? qIte->First() : void(); !qIte->Eof(); qIte->Next()) {
    int resposta = 0;
    QString texto;
    PerguntarValor(QStringLiteral("Observação no Item"), QStringLiteral("Obs:"),
                   qIte->FieldByName(QStringLiteral("obs"))->AsString(), 0, resposta, texto);
    if (resposta == 1 &&
        !GravarItemSeNotaPermite(QStringLiteral("obs = $2"), QStringLiteral("coalesce(n.sitnfe, 0) in (0, 2, 4)"),
                                 {qIte->FieldByName(QStringLiteral("cod"))->AsInteger(), texto})) {
      p->Refresh();
      if (auto r = RecusaAlteracaoDocumento(Estado())) MostrarRecusa(*r);
      break;
    }
    if (!todos) break;
  }
  qIte->Close();
  qIte->Open();
  qIte->SetRecNo(std::min(linha, qIte->RecordCount()));
}

// The buyer's purchase order and item, for every item (todos) or the
// current one.
void FormNotaFiscal::DadosPedidoCompra(bool todos) {
  const EstadoNota e = Estado();
  if (e.sitNfe > 0) {
    ExibirMensagem(QStringLiteral("Não pode alterar!"), QStringLiteral("Nota Fiscal não está em digitação."), 4, 1);
    return;
  }
  if (e.imp == 1) {
    ExibirMensagem(QStringLiteral("Não pode alterar!"), QStringLiteral("Nota Fiscal Impressa."), 1, 1);
    return;
  }
  if (!qIte->Active() || qIte->IsEmpty()) return;
  const int linha = qIte->RecNo();
  for (todos ? qIte->First() : void(); !qIte->Eof(); qIte->Next()) {
    if (!todos) {
      MostrarNoPainelNota(pDadPedCom, "eNumPedCom", qIte->FieldByName(QStringLiteral("NumPedCom"))->AsString().trimmed());
      MostrarNoPainelNota(pDadPedCom, "eNumItePedCom", qIte->FieldByName(QStringLiteral("NumItePedCom"))->AsString());
    }
    if (ExibirPainelModal(pDadPedCom, QStringLiteral("Dados do Pedido de Compra"), QStringLiteral("fCliFor")) == 1) {
      const QString item = TextoPainelNota(pDadPedCom, "eNumItePedCom");
      if (!GravarItemSeNotaPermite(QStringLiteral("numpedcom = $2, numitepedcom = $3"),
                                   NotaEmDigitacao + QStringLiteral(" and coalesce(n.imp, 0) <> 1"),
                                   {qIte->FieldByName(QStringLiteral("cod"))->AsInteger(),
                                    TextoPainelNota(pDadPedCom, "eNumPedCom"),
                                    item.isEmpty() ? QVariant() : QVariant(ConverterInteiro(item))})) {
        p->Refresh();
        const bool impressa = Estado().sitNfe <= 0;
        ExibirMensagem(QStringLiteral("Não pode alterar!"),
                       impressa ? QStringLiteral("Nota Fiscal Impressa.")
                                : QStringLiteral("Nota Fiscal não está em digitação."),
                       impressa ? 1 : 4, 1);
        break;
      }
    }
    if (!todos) break;
  }
  qIte->Close();
  qIte->Open();
  qIte->SetRecNo(std::min(linha, qIte->RecordCount()));
}
