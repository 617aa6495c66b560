// The label form's print routine: the products marked as labelled, then
// the preview, a label printer's stream or the pages of a printer; the
// destination check and the ruler page.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "business/linha_etiqueta.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dialogo_impressora.h"
#include "inventory/labels/designer_etiquetas.h"
#include "inventory/labels/desenho_etiquetas.h"
#include "inventory/labels/plano_etiquetas.h"
#include "inventory/labels/reletimer.h"
#include "inventory/labels/streams/corrida_etiquetas.h"
#include "inventory/labels/streams/editor/gerar_mala_direta.h"
#include "inventory/labels/streams/itens_etiqueta.h"
#include "inventory/labels/streams/layout_etiqueta.h"
#include "inventory/labels/streams/pdf_etiquetas.h"
#include "platform/destino_impressao.h"

namespace {

// The product's prices of tables 1 and 2, promotional price of table 1 and
// section code as stored.
ConsultaProdutoEtiqueta ConsultarProduto(const QString& codigo) {
  int cod = 0;
  if (!LerInteiro(codigo.trimmed(), cod)) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select (select to_char(valven, 'FM999999990.00') from itetabpr where codtabpre = 1 and codmer = $1), "
                     "(select to_char(valven, 'FM999999990.00') from itetabpr where codtabpre = 2 and codmer = $1), "
                     "(select to_char(valpro, 'FM999999990.00') from itetabpr where codtabpre = 1 and codmer = $1), "
                     "(select codsecmer::text from mercador where cod = $1)"),
      {cod});
  const auto decimal = [](QString v) { return v.replace(u'.', SeparadorDecimal); };
  return {decimal(TextoEm(r, 0, 0)), decimal(TextoEm(r, 0, 1)), decimal(TextoEm(r, 0, 2)), TextoEm(r, 0, 3)};
}


SaidaEtiqueta SaidaDoTexto(const QString& saida) {
  if (saida == QLatin1String("PPLB")) return SaidaEtiqueta::PPLB;
  if (saida == QLatin1String("PPLA novo")) return SaidaEtiqueta::PPLANovo;
  if (saida == QLatin1String("EPL2")) return SaidaEtiqueta::EPL2;
  return SaidaEtiqueta::PPLA;
}

}  // namespace

std::vector<LinhaEtiqueta> tRelEtiMer::LinhasDaLista(const QListWidget* lista) const {
  std::vector<LinhaEtiqueta> linhas;
  for (int i = 0; i < lista->count(); ++i)
    linhas.push_back({lista->item(i)->text(), lista->item(i)->checkState() == Qt::Checked});
  return linhas;
}

void tRelEtiMer::DevolverMarcas(QListWidget* lista, const std::vector<LinhaEtiqueta>& linhas) {
  const QSignalBlocker bloqueio(lista);
  if (linhas.empty()) lista->clear();
  for (int i = 0; i < lista->count() && i < static_cast<int>(linhas.size()); ++i)
    lista->item(i)->setCheckState(linhas[i].marcada ? Qt::Checked : Qt::Unchecked);
  SomarQtdeEtiqueta();
}

// Every listed product, ticked or not, can no longer have its reference
// changed; codes that are not numbers are left out.
void tRelEtiMer::MarcarProdutosExportados() {
  QStringList codigos;
  for (int i = 0; i < lbMer->count(); ++i) {
    int cod = 0;
    if (LerInteiro(lbMer->item(i)->text().section(u'\t', 0, 0).trimmed(), cod)) codigos << QString::number(cod);
  }
  if (codigos.isEmpty()) return;
  ExecutarMeu(QStringLiteral("update mercador set proexp = 1 where proexp is null and cod = any($1::int[])"),
              {u'{' + codigos.join(u',') + u'}'});
}

void tRelEtiMer::Imprimir() {
  CarregarLayout();
  Button4Click(true);
}

void tRelEtiMer::Button4Click(bool imprimir) {
  MarcarProdutosExportados();
  if (!imprimir) {
    DesenharPrevia();
    eIniEti->setText(QStringLiteral("1"));
    return;
  }
  const QString saida = designer_->Saida();
  if (saida == QLatin1String("Windows")) ImprimirNoWindows();
  else ImprimirNaStream(SaidaDoTexto(saida));
}

// The preview of the first ticked line; with an empty list or no layout
// file nothing is drawn (the latter says so) and the destination is not
// checked.
void tRelEtiMer::DesenharPrevia() {
  QListWidget* lista = ListaAtual();
  designer_->DesenharPrevia(nullptr, {});
  if (lista->count() == 0) return;
  if (!QFile::exists(ResolverCaminho(ArquivoLayout()))) {
    ExibirMensagem(QStringLiteral("Atenção!"), MensagemSemLayout(), 1, 1);
    return;
  }
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) {
      const QStringList campos = SepararLinhaEtiqueta(lista->item(i)->text(), CamposLinhaEtiqueta(Tipo()));
      designer_->DesenharPrevia(&campos,
                                Tipo() == kEtiquetaProdutos ? ConsultarProduto(campos.value(0)) : ConsultaProdutoEtiqueta{});
      break;
    }
  TestarArqImp();
}

QString tRelEtiMer::MensagemSemLayout() {
  return QStringLiteral("Não existe layout de etiqueta para impressão configurado. Clique no botão + ao lado da caixa "
                        "de \"Layout para Impressão\" para configurar um novo.");
}

void tRelEtiMer::ImprimirNoWindows() {
  QListWidget* lista = ListaAtual();
  if (lista->count() == 0) return;
  if (!QFile::exists(ResolverCaminho(ArquivoLayout()))) {
    ExibirMensagem(QStringLiteral("Atenção!"), MensagemSemLayout(), 1, 1);
    return;
  }
  PedidoPaginaEtiquetas pedido;
  pedido.tipo = Tipo();
  pedido.inicio = ConverterInteiro(eIniEti->text());
  pedido.consultar = ConsultarProduto;
  if (LerTabelaConfig(QStringLiteral("AtiPdfEtiPro"), QStringLiteral("0")) == QLatin1String("1"))
    pedido.arquivoPdf = PrepararPdfEtiquetas();
  if (pedido.arquivoPdf.isEmpty() &&
      !EscolherImpressoraGuardada(cbTipEti->currentIndex(),
                                  [this](int& indice) { return EscolherImpressoraDialogo(this, &indice); },
                                  pedido.impressora))
    return;
  std::vector<LinhaEtiqueta> linhas = LinhasDaLista(lista);
  ImprimirEtiquetasNaPagina(LayoutEtiqueta::Ler(ArquivoLayout(), cbTipEti->currentText()), pedido, linhas);
  DevolverMarcas(lista, linhas);
  eIniEti->setText(QStringLiteral("1"));
}

bool tRelEtiMer::ImprimirNaStream(SaidaEtiqueta saida) {
  const bool listaDoTipo = saida == SaidaEtiqueta::PPLA || saida == SaidaEtiqueta::PPLANovo;
  QListWidget* lista = listaDoTipo ? ListaAtual() : lbMer;
  PedidoEtiquetas pedido;
  pedido.saida = saida;
  pedido.tipo = listaDoTipo ? Tipo() : kEtiquetaProdutos;
  pedido.layout = cbTipEti->currentText();
  pedido.posicaoLayout = cbTipEti->currentIndex();
  pedido.arquivoImpressao = eArqImp->text().trimmed();
  pedido.simbologia = SimbologiaDoLayout(findChild<QComboBox*>(QStringLiteral("cbEan13"))->currentIndex());
  pedido.visualizarNumero = findChild<QCheckBox*>(QStringLiteral("cbVisNum"))->isChecked();
  pedido.campoCodigoBarra = findChild<QLineEdit*>(QStringLiteral("fCodigoBarra"))->text().trimmed().toLower();
  pedido.desabilitarSensor = findChild<QCheckBox*>(QStringLiteral("cbDesSen"))->isChecked();
  pedido.larguraBarras = findChild<QLineEdit*>(QStringLiteral("gLarBar"))->text();
  pedido.avanco = findChild<QLineEdit*>(QStringLiteral("gFinPag"))->text();
  pedido.cabecalho = Cab;
  pedido.totalEtiquetas = eTotEti->text();
  pedido.consultar = ConsultarProduto;
  std::vector<LinhaEtiqueta> linhas = LinhasDaLista(lista);
  const bool impresso = ImprimirEtiquetas(pedido, linhas, [this](int& indice) { return EscolherImpressoraDialogo(this, &indice); });
  if (!impresso) return false;
  Cab = pedido.cabecalho;
  DevolverMarcas(lista, linhas);
  return true;
}

// The destination of a stream, checked while the preview is drawn: one that
// cannot take the bytes is emptied, with the reason.
void tRelEtiMer::TestarArqImp() {
  const QString destino = eArqImp->text().trimmed();
  if (destino.isEmpty() || DestinoImpressaoDisponivel(ResolverDestinoImpressao(destino))) return;
  pc->setCurrentWidget(tsCon);
  pcCon->setCurrentWidget(findChild<QWidget*>(QStringLiteral("tsOpc")));
  if (destino.contains(QLatin1String("\\\\")))
    ExibirMensagem(QStringLiteral("Erro no Arquivo de Impressão"),
                   QStringLiteral("A Impressora ") + destino + QStringLiteral(" não foi encontrada.") +
                       QStringLiteral("|Favor verificar as impressoras instaladas"),
                   4, 1);
  else if (!QFileInfo(ResolverCaminho(destino)).isDir())
    ExibirMensagem(QStringLiteral("Erro no Arquivo de Impressão"),
                   QStringLiteral("A pasta ") + destino + QStringLiteral(" está inválida.") +
                       QStringLiteral("|Favor verificar a pasta"),
                   4, 1);
  eArqImp->clear();
  eArqImp->setFocus();
}

void tRelEtiMer::GerarArquivoClick() { GerarArquivoMalaDireta(LinhasDaLista(lbMer), eDoc->text().trimmed()); }

void tRelEtiMer::ImprimirReguaClick() {
  if (EscolherImpressoraDialogo(this)) ImprimirReguaEtiquetas(ImpressoraAtual().nome);
}

void tRelEtiMer::ImprimirConfiguracaoClick() {
  designer_->Salvar(ArquivoLayout(), cbTipEti->currentText());
  Button4Click(true);
  QListWidget* lista = ListaAtual();
  const QSignalBlocker bloqueio(lista);
  for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(Qt::Checked);
  SomarQtdeEtiqueta();
}
