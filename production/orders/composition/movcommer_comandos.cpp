// The commands of TMovComMer that fill a composition from outside or print
// it: the CAD import, the copies from another product, the technical sheets
// and the composition report.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <map>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/registro.h"
#include "masterdata/prices/movcuspro.h"
#include "production/orders/composition/colunas_composicao.h"
#include "production/orders/composition/copia_composicao.h"
#include "production/orders/composition/importacao_cad.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"
#include "production/orders/composition/referencias_nao_importadas.h"
#include "production/orders/composition/relcommer.h"
#include "reports/engine/rsof1.h"
#include "business/quadro.h"

namespace {
using namespace composicao;

QString Celula(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}

// Whole days from the first date to the second (dd/mm/yyyy); 0 without both.
int DiasEntre(const QString& inicio, const QString& fim) {
  const QDate a = QDate::fromString(inicio, QStringLiteral("dd/MM/yyyy"));
  const QDate b = QDate::fromString(fim, QStringLiteral("dd/MM/yyyy"));
  return a.isValid() && b.isValid() ? static_cast<int>(a.daysTo(b)) : 0;
}
}  // namespace

void TMovComMer::PrepararComandos() {
  const auto ligar = [this](const char* botao, auto acao) {
    connect(findChild<QPushButton*>(QLatin1String(botao)), &QPushButton::clicked, this, acao);
  };
  // The commands that write need a product: none is chosen yet when the
  // editor opens from the menu.
  ligar("bImpCad", [this] { if (vCodMerPro > 0) ImportarCad(); });
  ligar("bCopCom", [this] { if (vCodMerPro > 0) CopiarComposicaoDe(); });
  ligar("bCopOpe", [this] { if (vCodMerPro > 0) CopiarOperacoesDe(); });
  ligar("bImpFicTecCon", [this] { ImprimirFichaConfiguravel(); });
  ligar("bImpFicTec", [this] { AbrirRelatorioProduto(QStringLiteral("trelFicTec")); });
  ligar("bImpCom", [this] { AbrirRelatorioProduto(QStringLiteral("TRelComMer")); });
  // A report not built into this program leaves its button out.
  findChild<QPushButton*>(QStringLiteral("bImpFicTec"))->setVisible(FormularioRegistrado(QStringLiteral("trelFicTec")));
  findChild<QPushButton*>(QStringLiteral("bImpCom"))->setVisible(FormularioRegistrado(QStringLiteral("TRelComMer")));
}

void TMovComMer::ImportarCad() {
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Selecionar o arquivo");
  pedido.extensaoPadrao = QStringLiteral("*.TXT");
  pedido.filtro = QStringLiteral("Arquivos TXT (*.TXT)|*.TXT|Todos os Arquivos (*.*)|*.*");
  const QStringList escolhidos = DialogosAtuais().EscolherArquivo(pedido);
  if (escolhidos.isEmpty()) return;
  QFile arquivo(escolhidos.first());
  if (!arquivo.open(QIODevice::ReadOnly)) {
    ExibirMensagem(NaoPodeImportar, arquivo.errorString(), 1, 1);
    return;
  }
  const ArquivoCad lido = LerArquivoCad(DecodificarArquivoCad(arquivo.readAll()));
  if (!lido.erro.isEmpty()) {
    ExibirMensagem(NaoPodeImportar, lido.erro, 1, 1);
    return;
  }
  // Every question before the writing: an inactive reference is asked about once.
  PlanoImportacaoCad plano;
  std::map<QString, bool> recuperar;
  for (const LinhaCad& l : lido.linhas) {
    const ReferenciaCad ref = AvaliarReferenciaCad(l.referencia, eCodBar->text());
    bool importar = ref.situacao == SituacaoReferencia::Importavel;
    if (ref.situacao == SituacaoReferencia::Inativa) {
      if (!recuperar.count(l.referencia)) {
        recuperar[l.referencia] =
            ExibirMensagemBotoes(QStringLiteral("Referência ") + l.referencia + QStringLiteral(" Excluída!"),
                                 QStringLiteral("Deseja recuperar a referência para poder importá-la na composição?"),
                                 2, {1, 2}, {QStringLiteral("&Recuperar"), QStringLiteral("&Não Recuperar")}) == 1;
        if (recuperar[l.referencia]) plano.reativar.push_back(ref.cod);
      }
      importar = recuperar[l.referencia];
    }
    if (importar)
      plano.linhas.push_back({ref.cod, l});
    else
      plano.NaoImportar(l);
  }
  try {
    GravarImportacaoCad(vCodMerPro, vQuaRef, plano);
  } catch (const std::exception& e) {
    ExibirMensagem(NaoPodeImportar, TextoDaFalha(e), 1, 1);
    return;
  }
  CarregarComposicao();
  if (!plano.naoImportadas.empty()) MostrarReferenciasNaoImportadas(this, plano.naoImportadas);
}

void TMovComMer::CopiarComposicaoDe() {
  const QString referencia = PesquisarReferencia();
  if (referencia.isEmpty()) return;
  std::optional<Recusa> recusa;
  try {
    recusa = CopiarComposicao(vCodMerPro, referencia);
  } catch (const std::exception& e) {
    recusa = Recusa{NaoPodeImportar, TextoDaFalha(e), 1, Campo::Nenhum};
  }
  if (recusa) ExibirMensagem(recusa->titulo, recusa->texto, recusa->figura, 1);
  CarregarComposicao();
}

void TMovComMer::CopiarOperacoesDe() {
  const QString referencia = PesquisarReferencia();
  if (referencia.isEmpty()) return;
  std::optional<Recusa> recusa;
  try {
    recusa = CopiarOperacoes(vCodMerPro, referencia);
  } catch (const std::exception& e) {
    recusa = Recusa{QStringLiteral("Não pode importar"), TextoDaFalha(e), 1, Campo::Nenhum};
  }
  if (recusa) ExibirMensagem(recusa->titulo, recusa->texto, recusa->figura, 1);
  CarregarOperacoes();
}

bool TMovComMer::TemComposicaoParaImprimir() {
  if (painelCom->grade->rowCount() > 0) return true;
  ExibirMensagem(QStringLiteral("Não pode imprimir!"),
                 QStringLiteral("Esse produto não possui dados de composição para poder imprimir a ficha técnica."), 1,
                 1);
  return false;
}

void TMovComMer::AbrirRelatorioProduto(const QString& classe) {
  if (classe == QLatin1String("trelFicTec") && !TemComposicaoParaImprimir()) return;
  std::unique_ptr<TForm> relatorio(CriarFormulario(classe));
  if (!relatorio) return;
  relatorio->setProperty("vCodMerPro", vCodMerPro);
  // The composition report prints the expenses of the cost sheet.
  if (auto* composicao = qobject_cast<TRelComMer*>(relatorio.get()))
    composicao->sg = custoProduto_ ? custoProduto_->sg : nullptr;
  if (auto* e = relatorio->findChild<QLineEdit*>(QStringLiteral("eCod"))) e->setText(QString::number(vCodMerPro));
  if (auto* e = relatorio->findChild<QLineEdit*>(QStringLiteral("eCodMer"))) {
    e->setText(eCodBar->text());
    e->setEnabled(false);
  }
  if (auto* e = relatorio->findChild<QLineEdit*>(QStringLiteral("eMer"))) e->setText(eMer->text());
  relatorio->ShowModal();
}

void TMovComMer::ImprimirFichaConfiguravel() {
  if (!TemComposicaoParaImprimir()) return;
  auto motor = std::make_unique<tRelSof1>();
  fichaConfiguravel_ = motor.get();
  struct Soltar {
    tRelSof1*& atual;
    ~Soltar() { atual = nullptr; }
  } soltar{fichaConfiguravel_};
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\ImpFicTec.ini");
  motor->Proc = [this] { imprimeorcsof(); };
  motor->Carregar(QStringLiteral("Composicao,ComposicaoPorTamanho,ComposicaoPorCor,Criacao"));
  try {
    imprimeorcsof();
  } catch (const std::exception& e) {
    // The preview still opens: what was drawn is shown.
    ExibirMensagem(QStringLiteral("Erro"), TextoDaFalha(e), 1, 1);
  }
  motor->ShowModal();
}

void TMovComMer::imprimeorcsof() {
  tRelSof1& r = *fichaConfiguravel_;
  r.Proc = [this] { imprimeorcsof(); };
  // The header's data set: the product being edited.
  Consulta produto;
  produto.SetConnection(Conexao);
  produto.SQL << QStringLiteral("select * from mercador where cod = :cod");
  produto.SetParam(QStringLiteral("cod"), vCodMerPro);
  produto.Open();
  r.ImprimeCabecalho(true, {&produto}, {QString()}, {QString()});
  double somQua = 0;
  Decimal somCus;
  const QStringList nomesGeral{"codBar", "Mer", "Uni", "Qua", "ValCus", "ValTotCus", "OpePro", "Obs"};
  const QTableWidget* g = painelCom->grade;
  for (int i = 0; i < g->rowCount(); ++i) {
    somQua += ConverterReal(Celula(g, i, gQua));
    somCus += ConverterMoeda(Celula(g, i, gCusTot));
    r.ImpArray(nomesGeral,
               {Celula(g, i, gRef), Celula(g, i, gIns), Celula(g, i, gUni), Celula(g, i, gQua), Celula(g, i, gValCus),
                Celula(g, i, gCusTot), Celula(g, i, gOpe), Celula(g, i, gObs)},
               QStringLiteral("Composicao"));
  }
  const std::pair<const QTableWidget*, std::pair<QString, QString>> variantes[] = {
      {painelTam->grade, {QStringLiteral("codtam"), QStringLiteral("ComposicaoPorTamanho")}},
      {painelPad->grade, {QStringLiteral("padmer"), QStringLiteral("ComposicaoPorCor")}}};
  for (const auto& [grade, nomes] : variantes)
    for (int i = 0; i < grade->rowCount(); ++i) {
      somQua += ConverterReal(Celula(grade, i, vQua));
      somCus += ConverterMoeda(Celula(grade, i, vCusTot));
      r.ImpArray({nomes.first, "codBar", "Mer", "Uni", "Qua", "ValCus", "ValTotCus", "OpePro"},
                 {Celula(grade, i, vVal), Celula(grade, i, vRef), Celula(grade, i, vIns), Celula(grade, i, vUni),
                  Celula(grade, i, vQua), Celula(grade, i, vValCus), Celula(grade, i, vCusTot), Celula(grade, i, vOpe)},
                 nomes.second);
    }
  r.ImpArray({"SomQua", "SomCus"}, {FormatoN(somQua, 8), FormatoN(somCus.ParaDouble(), 12)},
             QStringLiteral("RodComposicaoPorCor"));
  const QTableWidget* c = painelCri->grade;
  for (int i = 0; i < c->rowCount(); ++i)
    r.ImpArray({"Opecrimer", "DatIni", "DatFin", "QuaRef", "Obs", "Dias"},
               {Celula(c, i, cOpe), Celula(c, i, cIni), Celula(c, i, cFin), Celula(c, i, cQua), Celula(c, i, cObs),
                QString::number(DiasEntre(Celula(c, i, cIni), Celula(c, i, cFin))).rightJustified(4)},
               QStringLiteral("Criacao"));
  r.finalizar(true);
}
