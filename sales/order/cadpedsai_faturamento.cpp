// The sales order form: the invoicing hand-off of the sale shown and the
// corrections of its invoiced mark.  The nota fiscal form is reached by its
// registered name; "Emitir NFe" and "Emitir NFC-e" show once one is there.
#include <QAction>
#include <QDateTime>
#include <QKeySequence>
#include <QMetaMethod>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <memory>

#include "business/cupom_fiscal.h"
#include "business/quadro.h"
#include "business/requisicao_nota.h"
#include "business/sql_meu.h"
#include "foundation/componente.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/faturamento_venda.h"
#include "sales/order/nota_fiscal_oculta.h"
#include "sales/order/nota_fiscal_venda.h"
#include "sales/order/recebimento_venda.h"
#include "business/registro_receber.h"
#include "sales/order/variante_pedsai.h"

namespace {
int CampoFaturamentoVenda(const TDataSet* p, const char* nome) {
  const TField* f = p->FindField(QLatin1String(nome));
  return f ? f->AsInteger() : 0;
}
}  // namespace

void tcadPedSai::CriarComandosFaturamento() {
  bFat = BotaoBarra("bFat", QStringLiteral("NFe"), [this] { Faturar1Click(0); });
  bGerNotFisConEle = BotaoBarra("bGerNotFisConEle", QStringLiteral("NFCe"), [this] { Faturar1Click(1); });
  ::SetTag(bGerNotFisConEle, 1);
  if (auto* exibir = findChild<QMenu*>(QStringLiteral("Exibir1"))) {
    NotaFiscal1 = exibir->addAction(QStringLiteral("Nota Fiscal"));
    NotaFiscal1->setObjectName(QStringLiteral("NotaFiscal1"));
    AoClicar(NotaFiscal1, [this] { NotaFiscal1Click(); });
  }
  QMenu* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  if (!movimento) return;
  movimento->addSeparator();
  Faturar1 = ComandoMovimento("Faturar1", Variante().LegendaFaturar, [this] { Faturar1Click(0); });
  EmitirNFCe1 = ComandoMovimento("EmitirNFCe1", QStringLiteral("Emitir NFC-e"), [this] { Faturar1Click(1); });
  ::SetTag(EmitirNFCe1, 1);
  GerarNovoDocumentoFiscal1 = ComandoMovimento("GerarNovoDocumentoFiscal1", QStringLiteral("Gerar Novo Documento Fiscal"),
                                               [this] { GerarNovoDocumentoFiscal1Click(); });
  DocFiscalJaImpresso1 = ComandoMovimento("DocFiscalJaImpresso1", QStringLiteral("Doc. Fiscal já Impresso"),
                                          [this] { DocFiscalJaImpresso1Click(); });
  EmitirCupomFiscal1 =
      ComandoMovimento("EmitirCupomFiscal1", QStringLiteral("Emitir Cupom Fiscal"), [this] { EmitirCupomFiscal1Click(); });
  if (Variante().ReimprimirFatura) {
    // A hidden entry: reached by its name (the user's shortcut buttons).
    ReImprimirFatura1 =
        ComandoMovimento("ReImprimirFatura1", QStringLiteral("Re-Imprimir Fatura"), [this] { ReImprimirFatura1Click(); });
    ReImprimirFatura1->setVisible(false);
  }
  const bool cupom = OpcaoInstalacaoVenda("EmitirCupomEmVezDeNFCe");
  Faturar1->setShortcut(QKeySequence(Qt::Key_F2));
  if (!cupom) EmitirNFCe1->setShortcut(QKeySequence(Qt::Key_F9));
  EmitirCupomFiscal1->setVisible(cupom);
  if (cupom) EmitirCupomFiscal1->setShortcut(QKeySequence(Qt::Key_F9));
  AtualizarComandosFaturamento();
}

// At creation and each time the form is shown: without the company's
// invoicing switch only "Emitir NFC-e" stays; the note commands need their
// form registered; the coupon option takes the NFC-e's place.
void tcadPedSai::AtualizarComandosFaturamento() {
  const bool nota = FormularioRegistrado(QLatin1String(ClasseNotaFiscalVenda));
  const bool notaFiscal = RegCli.Cadastro[EmpresaAtual].NotaFiscal;
  const bool cupom = OpcaoInstalacaoVenda("EmitirCupomEmVezDeNFCe");
  const auto mostrar = [](QObject* comando, bool visivel) {
    if (auto* acao = qobject_cast<QAction*>(comando)) acao->setVisible(visivel);
    if (auto* botao = qobject_cast<QWidget*>(comando)) botao->setVisible(visivel);
  };
  mostrar(Faturar1, nota && notaFiscal);
  mostrar(bFat, nota && notaFiscal);
  mostrar(EmitirNFCe1, nota && !cupom);
  mostrar(bGerNotFisConEle, nota && !cupom && notaFiscal);
  mostrar(GerarNovoDocumentoFiscal1, notaFiscal);
  mostrar(DocFiscalJaImpresso1, notaFiscal);
  mostrar(NotaFiscal1, notaFiscal && FormularioRegistrado(QLatin1String(ClasseNotaFiscalAntiga)));
}

void tcadPedSai::NotaFiscal1Click() {
  if (!p->Active() || p->IsEmpty() || !VerificarAcesso(QStringLiteral("CadNotFis"))) return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cnotfis from notfismov where codtipmov = 2 and codmov = $1 limit 1"),
                  {CampoFaturamentoVenda(p, "cod")});
  if (r.Linhas() == 0) return;
  std::unique_ptr<TForm> nota(CriarFormulario(QLatin1String(ClasseNotaFiscalAntiga)));
  if (!nota) return;
  nota->setProperty("ProTer", QStringLiteral("P"));
  nota->setProperty("vcNotFis", InteiroEm(r, 0, 0));
  nota->ShowModal();
}

void tcadPedSai::Faturar1Click(int tag) {
  if (!p->Active() || p->IsEmpty()) return;
  const bool nfce = tag == 1;
  QString cpf;
  if (nfce) {
    int resposta = 0;
    const TField* cgc = p->FindField(QStringLiteral("Cgc"));
    PerguntarValor(QStringLiteral("Informar CPF"), QStringLiteral("CPF"), cgc ? cgc->AsString() : QString(), 0,
                   resposta, cpf);
    if (resposta != mrOk) return;
  }
  if (p->Editando()) p->Post();
  if (!VerificarAcesso(QStringLiteral("CadNotFis"))) return;
  const int cod = CampoFaturamentoVenda(p, "cod");
  if (InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(notfisimp, 0) from pedsai where cod = $1"), {cod}), 0, 0) ==
      1) {
    ExibirMensagem(QStringLiteral("Não pode Faturar"), QStringLiteral("Venda já faturada"), 1, 1);
    return;
  }
  eDatSai->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  eHorSai->setText(Relogio::Agora().toString(QStringLiteral("hh:mm")));
  eCodPedSai2->setText(QString::number(cod));
  QString cfop;
  if (nfce) {
    cfop = QStringLiteral("5102");
    eNatOpe->setText(QStringLiteral("Venda de Produtos"));
  } else {
    if (ExibirPainelModal(pFat, QStringLiteral("Faturar Venda"), QStringLiteral("fFat")) != mrOk) {
      p->Refresh();
      return;
    }
    cfop = eCodCatCfo->text().trimmed().isEmpty() ? eCodCfoFat->text().trimmed() : eCodCatCfo->text().trimmed();
  }
  if (!ConferirCfopFaturamento(cfop)) return;
  const std::optional<QString> lista = nfce ? QString::number(cod) : ListaPedidosFaturamento(eCodPedSai2->text());
  if (!lista) {
    ExibirMensagem(QStringLiteral("Erro ao importar"),
                   QStringLiteral("Informe os códigos das vendas separados por vírgula"), 1, 1);
    return;
  }
  PedidoFaturamento f;
  f.nfce = nfce;
  f.lista = *lista;
  f.cfop = cfop;
  f.natOpe = eNatOpe->text();
  f.datSai = eDatSai->text();
  f.horSai = eHorSai->text();
  f.cpf = cpf;
  f.perguntarImpressao = LerTabelaConfig(QStringLiteral("PerImpNfce"), QStringLiteral("0")) == QLatin1String("1");
  f.gerarReceber = !nfce && VerificarPermissao(QStringLiteral("GerRec"), QStringLiteral("CadNotFis"));
  f.podeAbrirReceber = VerificarAcesso(QStringLiteral("cadrec"), false);
  f.escolherDivisao = [] {
    return ExibirMensagemBotoes(QStringLiteral("Existem itens para NFe e NFSe"), QString(), 2, {1, 2, 3},
                                {QStringLiteral("Gerar NFe e NFSe"), QStringLiteral("Somente NFe"),
                                 QStringLiteral("Somente NFSe")});
  };
  if (!nfce && VerificarPermissao(QStringLiteral("SolModNotFis"), QStringLiteral("CadNotFis")))
    f.escolherModelo = [this] { return EscolherModeloNota(); };
  f.monitor = [] { ExecutarMonitorRequisicaoNota(); };
  f.criarNota = []() -> NotaFiscalVenda* {
    return dynamic_cast<NotaFiscalVenda*>(CriarFormulario(QLatin1String(ClasseNotaFiscalVenda)));
  };
  f.liberarNota = [](NotaFiscalVenda* n) { delete dynamic_cast<TForm*>(n); };
  if (Variante().FaturamentoNaNotaOculta) {
    f.notaImportacao = [] { return NotaFiscalOcultaVenda(); };
    f.valoresCompartilhados = true;
  }
  f.mostrarReceber = [](int codigo) {
    if (!FormularioRegistrado(QLatin1String(ClasseRegistroReceber))) return;
    std::unique_ptr<TForm> r(CriarFormulario(QLatin1String(ClasseRegistroReceber)));
    if (auto* registro = dynamic_cast<RegistroReceber*>(r.get())) registro->MostrarModal(codigo);
  };
  FaturarVendas(f);
  p->Refresh();
  CodPedAtu = -1;
  dspDataChange();
}

void tcadPedSai::GerarNovoDocumentoFiscal1Click() {
  if (!p->Active() || p->IsEmpty() ||
      !VerificarPermissao(QStringLiteral("GerNovDocFis"), Variante().Area,
                          QStringLiteral("Não pode Gerar novo documento fiscal")))
    return;
  if (!LiberarNovoDocumentoFiscal(CampoFaturamentoVenda(p, "cod"))) return;
  p->Refresh();
  ExibirMensagem(QStringLiteral("Novo documento fiscal"),
                 QStringLiteral("Agora a venda foi liberada para gerar novo documento fiscal"), 3, 1);
}

void tcadPedSai::DocFiscalJaImpresso1Click() {
  if (!p->Active() || p->IsEmpty() ||
      !VerificarPermissao(QStringLiteral("GerNovDocFis"), Variante().Area,
                          QStringLiteral("Não pode Gerar novo documento fiscal")))
    return;
  MarcarDocumentoFiscalImpresso(CampoFaturamentoVenda(p, "cod"));
  p->Refresh();
  ExibirMensagem(QStringLiteral("Documento fiscal"), QStringLiteral("Agora a venda foi setada como documento fiscal gerado"),
                 3, 1);
}

void tcadPedSai::EmitirCupomFiscal1Click() {
  if (!p->Active() || p->IsEmpty() ||
      !VerificarPermissao(QStringLiteral("EmiCupFis"), Variante().Area, QStringLiteral("Não pode emitir o cupom fiscal.")))
    return;
  const int cod = CampoFaturamentoVenda(p, "cod");
  // An issued coupon is told before anything moves.
  const ResultadoPg cupom =
      ExecutarMeu(QStringLiteral("select coalesce(codimp, 0) from cupom where codpedsai = $1 limit 1"), {cod});
  if (cupom.Linhas() > 0) {
    ExibirMensagem(QStringLiteral("Cupom Fiscal já existe"),
                   QStringLiteral("Não pode emitir novo cupom. Número do cupom: ") + TextoEm(cupom, 0, 0), 1, 1);
    return;
  }
  if (!BaixarEstoqueVenda(cod)) {
    ExibirMensagem(QStringLiteral("Erro ao baixar estoque"), UltimaMensagemErro, 1, 1);
    return;
  }
  p->Refresh();
  const ResultadoPg parcelas =
      ExecutarMeu(QStringLiteral("select dat, coalesce(val, 0) from parped where codped = $1 and tip = 'V'"), {cod});
  // Money stays exact up to the printer's call, which takes plain numbers.
  const auto valor = [this](const char* nome, const char* alternativo) {
    const TField* f = p->FindField(QLatin1String(nome));
    if (!f) f = p->FindField(QLatin1String(alternativo));
    return f ? f->AsCurrency() : Decimal();
  };
  Decimal prazo, imediato;
  if (parcelas.Linhas() == 0) imediato = valor("ValBru", "ValBru");
  for (int i = 0; i < parcelas.Linhas(); ++i)
    (QDate::fromString(TextoEm(parcelas, i, 0), Qt::ISODate) <= Relogio::Hoje() ? imediato : prazo) +=
        DecimalEm(parcelas, i, 1);
  EmitirCupomFiscal(cod, eCodCfo->text(), 0, 0, 0, prazo.ParaDouble(), imediato.ParaDouble(),
                    valor("TotJur", "ValJur").ParaDouble(), valor("TotDes", "ValDes").ParaDouble());
  p->Refresh();
}

// The sale's invoice printed again by the invoice print form; without an
// invoice only the reason is kept.
void tcadPedSai::ReImprimirFatura1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select c from notfis where codpedsai = $1 order by c limit 1"),
                                    {CampoFaturamentoVenda(p, "cod")});
  if (r.Linhas() == 0) {
    UltimaMensagemErro = QStringLiteral("Não pode imprimir, Nota Fiscal não encontrada");
    return;
  }
  std::unique_ptr<TForm> nota(CriarFormulario(QStringLiteral("Trel_nota")));
  if (!nota) return;
  const int indice = nota->metaObject()->indexOfMethod("ImprimirNotaFiscal(int,int)");
  if (indice < 0) return;
  const QMetaMethod imprimir = nota->metaObject()->method(indice);
  bool impressa = true;
  if (imprimir.returnType() == QMetaType::Bool)
    imprimir.invoke(nota.get(), Qt::DirectConnection, Q_RETURN_ARG(bool, impressa), Q_ARG(int, InteiroEm(r, 0, 0)),
                    Q_ARG(int, 0));
  else
    imprimir.invoke(nota.get(), Qt::DirectConnection, Q_ARG(int, InteiroEm(r, 0, 0)), Q_ARG(int, 0));
  if (!impressa) ExibirMensagem(QStringLiteral("Erro"), UltimaMensagemErro, 1, 1);
}
