// The quotation form's exchange with the outside: the quotation file
// (saving, opening, the start argument), the spreadsheets sent to the
// suppliers and their answers read back.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "business/sql_meu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/dialogos.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "purchasing/quotation/arquivo_cot.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/envio_cotacao.h"
#include "purchasing/quotation/movcot.h"
#include "purchasing/quotation/planilha_cotacao.h"

namespace {
// Limited users may not open quotation files.
bool PermiteAbrirArquivoCot() {
  if (!VerificarPermissao(QStringLiteral("ValTetPerCot"), QStringLiteral("MovCot"))) return true;
  ExibirMensagem(QStringLiteral("Acesso Negado"), QStringLiteral("Sem Permissão para esta etapa"), 4, 1);
  return false;
}

// The file list holds one quotation file ("x.cot;") or the spreadsheets
// imported: only the first is a name to save under again.
QString ArquivoCotAtual(const QString& lista) {
  const QStringList partes = lista.split(u';', Qt::SkipEmptyParts);
  if (partes.size() != 1 || !partes.first().endsWith(QStringLiteral(".cot"), Qt::CaseInsensitive)) return {};
  return partes.first();
}

QString NomeCentroCustoCotacao(int codCenCus) {
  return TextoEm(ExecutarMeu(QStringLiteral("select coalesce(cencus, '') from cencus where cod = $1"), {codCenCus}), 0, 0);
}
}  // namespace

void TMovCot::PrepararTrocaCotacao() {
  ArgumentosInicio = QCoreApplication::arguments();
  auto acao = [this](const char* nome) { return findChild<QAction*>(QLatin1String(nome)); };
  QAction* novo = acao("Novo1");
  QAction* abrir = acao("Abrir1");
  abrir->setVisible(!LimitadoPeloTeto());
  QAction* importarCotacao = acao("ImportarCotacao1");
  QAction* importarFornecedor = acao("ImportarFornecedorCotado1");
  if (auto* b = findChild<QToolButton*>(QStringLiteral("bEnvEma"))) b->setDefaultAction(EnviarEmailFornecedores1);
  if (auto* b = findChild<QToolButton*>(QStringLiteral("bImpForCot"))) b->setDefaultAction(importarFornecedor);
  connect(novo, &QAction::triggered, this, [this] { Novo(); });
  connect(abrir, &QAction::triggered, this, [this] { AbrirArquivoCot(); });
  connect(EnviarEmailFornecedores1, &QAction::triggered, this, [this] { EnviarEmailFornecedores(); });
  connect(importarCotacao, &QAction::triggered, this, [this] { ImportarCotacao(); });
  connect(importarFornecedor, &QAction::triggered, this, [this] { ImportarFornecedorCotado(); });
}

// ---- the quotation file ----------------------------------------------------

QString TMovCot::CaminhoCotacaoMenu() {
  const QString atual = ArquivoCotAtual(eArq->text());
  if (!atual.isEmpty()) return atual;
  PedidoArquivo p;
  p.tipo = PedidoArquivo::Salvar;
  p.pasta = ResolverCaminho(QStringLiteral("\\Cota"));
  p.filtro = QStringLiteral("Arquivos de Cotação|*.cot");
  p.extensaoPadrao = QStringLiteral("*.cot");
  const QStringList escolhido = DialogosAtuais().EscolherArquivo(p);
  return escolhido.isEmpty() ? QString() : escolhido.first();
}

bool TMovCot::SalvarCotacaoMenu() {
  const QString arquivo = CaminhoCotacaoMenu();
  if (arquivo.isEmpty()) return true;
  QString erro;
  if (!GravarArquivoCot(*this, arquivo, &erro)) {
    ExibirMensagem(QStringLiteral("Cotação não gravada"), erro, 1, 1);
    return false;
  }
  eArq->setText(arquivo + u';');
  ExibirMensagem(QStringLiteral("Cotação gravada"), arquivo, 4, 1);
  return true;
}

QString TMovCot::SalvarCotacaoBotao(bool soEscolhidos) {
  const int centro = cotacao->tCot->IsEmpty() ? 0 : cotacao->tCot->FieldByName(QStringLiteral("CodCenCus"))->AsInteger();
  const QString arquivo = NomeArquivoCotBotao(NomeCentroCustoCotacao(centro), Relogio::Agora());
  QDir().mkpath(ResolverCaminho(QStringLiteral("\\Cota")));
  QString erro;
  if (!GravarArquivoCot(*this, arquivo, &erro, soEscolhidos)) {
    ExibirMensagem(QStringLiteral("Cotação não gravada"), erro, 1, 1);
    return {};
  }
  eArq->setText(arquivo);
  return arquivo;
}

// A quotation whose file could not be written stays on the screen.
void TMovCot::Novo() {
  if (!cotacao->tCot->IsEmpty() && !SalvarCotacaoMenu()) return;
  EsvaziarCotacao();
}

void TMovCot::AbrirArquivoCot() {
  if (!PermiteAbrirArquivoCot()) return;
  PedidoArquivo p;
  p.pasta = ResolverCaminho(QStringLiteral("\\Cota"));
  p.filtro = QStringLiteral("*.cot");
  const QStringList escolhido = DialogosAtuais().EscolherArquivo(p);
  if (escolhido.isEmpty()) return;
  AbrirCotacao(escolhido.first());
}

void TMovCot::AbrirArquivoCotInicio() {
  const QString arquivo = PrimeiroArgumentoCotacao(ArgumentosInicio);
  if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) return;
  AbrirCotacao(arquivo);
}

bool TMovCot::AbrirCotacao(const QString& arquivo) {
  if (!PermiteAbrirArquivoCot()) return false;
  limpou = false;
  if (!cotacao->tCot->IsEmpty()) EsvaziarCotacao();
  eArq->setText(arquivo);
  QString erro;
  if (!LerArquivoCot(*cotacao, arquivo, &erro)) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível abrir.||Mensagem:|") + erro, 1, 1);
    return false;
  }
  HabilitarOrdemCompra(true);
  cotacao->ProporVencedor();
  eArq->setText(eArq->text() + u';');
  Atualizar();
  gCot->setFocus();
  return true;
}

// ---- the exchange with suppliers --------------------------------------------

void TMovCot::EnviarEmailFornecedores() {
  limpou = false;
  const int centro = cotacao->tCot->IsEmpty() ? 0 : cotacao->tCot->FieldByName(QStringLiteral("CodCenCus"))->AsInteger();
  const QString nomeCentro = NomeCentroCustoCotacao(centro);
  QList<FornecedorEnvioCotacao> escolhidos;
  const QString recusa = VerificarFornecedoresEnvio(*cotacao, escolhidos);
  if (!recusa.isEmpty()) {
    ExibirMensagem(QStringLiteral("e-Mail não enviado"), recusa, 1, 1);
    return;
  }
  const ResultadoEnvioCotacao r = EnviarCotacaoFornecedores(*cotacao, escolhidos, nomeCentro, Relogio::Agora());
  if (cotacao->tCot->IsEmpty()) {
    cotacao->tFor->Esvaziar();
    eArq->clear();
  } else {
    cotacao->MarcarTodos();
  }
  cotacao->Recalcular();
  Atualizar();
  if (!r.Erro.isEmpty()) {
    QString texto = r.Erro;
    if (!r.NaoAlcancados.isEmpty())
      texto += QStringLiteral("||Fornecedores que não receberam a cotação: ") + r.NaoAlcancados.join(QStringLiteral(", "));
    ExibirMensagem(QStringLiteral("Erro ao Enviar e-Mail"), texto, 1, 1);
    return;
  }
  ExibirMensagem(QStringLiteral("e-Mail enviado"), QStringLiteral("Cotação enviada aos fornecedores selecionados "), 4, 1);
}

void TMovCot::ImportarCotacao() {
  const ResultadoPg r = RequisicoesCotacao(
      QStringLiteral("itecot.envcot = 1 and (itecot.exdtet <> 1 or itecot.exdtet is null) and itecot.envreqcom < 1"));
  PreencherRequisicoes(r);
  vImportando = true;
  bCotar->setEnabled(r.Linhas() > 0);
  pReq->setTitle(QStringLiteral("Importando Cotação de Fornecedores"));
  pReq->setVisible(true);
}

void TMovCot::ImportarFornecedorCotado() {
  ReFazerCotacao1->setEnabled(true);
  bReFazCot->setEnabled(true);
  const QList<ItemAguardandoCotacao> aguardando = ItensAguardandoCotacao(CodEstoqueAtual);
  PedidoArquivo p;
  p.pasta = ResolverCaminho(QStringLiteral("\\Fornecedor"));
  p.filtro = QStringLiteral("Planilhas (*.xls;*.xlsx)|*.xls;*.xlsx");
  const QStringList escolhido = DialogosAtuais().EscolherArquivo(p);
  if (escolhido.isEmpty()) return;
  const QString arquivo = escolhido.first();
  if (!limpou) {
    EsvaziarCotacao();
    limpou = true;
  }
  PlanilhaLida planilha;
  QString erro;
  // A sheet that could not be read or recorded leaves the grid as it was
  // (the import puts it back) and is not counted among the imported files.
  if (!LerPlanilha(arquivo, planilha, &erro) || !ImportarRespostaCotacao(*cotacao, planilha, aguardando, &erro)) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível importar.||Mensagem:|") + erro, 1, 1);
    Atualizar();
    return;
  }
  eArq->setText(eArq->text() + arquivo + u';');
  cotacao->MarcarTodos();
  cotacao->Recalcular();
  if (!cotacao->tCot->IsEmpty()) HabilitarOrdemCompra(true);
  if (cotacao->QuantidadeFornecedores() >= 3) cotacao->ProporVencedor();
  Atualizar();
  ExibirMensagem(QStringLiteral("Cotação importada"), QFileInfo(arquivo).fileName(), 4, 1);
}
