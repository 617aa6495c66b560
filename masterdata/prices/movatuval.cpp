#include "masterdata/prices/movatuval.h"

#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include "foundation/db/conexao.h"
#include "foundation/geral/log_erros.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/custo_recalculo.h"
#include "ui_movatuval.h"

namespace {
QPointer<TMovAtuVal>& InstanciaAtuVal() {
  static QPointer<TMovAtuVal> instancia;
  return instancia;
}

bool UsaVariantesAtuVal() {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  return empresa.CadMer_Padrao || empresa.CadMer_Tamanho;
}
}  // namespace

tAlteraValor::tAlteraValor(int cod, TConexao& conexao, bool variantes, QObject* dono)
    : QThread(dono), cod_(cod), conexao_(conexao), variantes_(variantes) {}

void tAlteraValor::run() {
  try {
    RecalculoCusto recalculo(conexao_, variantes_);
    recalculo.Processar(cod_);
    for (int c : recalculo.Enfileirados()) emit enfileirar(c);
    for (const QString& ciclo : recalculo.Ciclos()) emit cicloEncontrado(ciclo);
  } catch (const std::exception& e) {
    try {
      conexao_.Rollback();
    } catch (const std::exception&) {
      conexao_.Close();  // a lost connection is opened again by the next start
    }
    emit falhou(QString::fromUtf8(e.what()));
  }
}

TMovAtuVal::TMovAtuVal(QWidget* dono) : TForm(dono) {
  Ui::TMovAtuVal ui;
  ui.setupUi(this);
  codMer = ui.codMer;
  setWindowFlag(Qt::WindowStaysOnTopHint);
  conexaoTrabalho_ = new TConexao(this);
  conexaoTrabalho_->setObjectName(QStringLiteral("conexaoTrabalho"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, &TMovAtuVal::Timer1Timer);
  OnCloseQuery = [this](TForm&) { return FecharPermitido(); };
  InstanciaAtuVal() = this;
}

TMovAtuVal::~TMovAtuVal() {
  Timer1->stop();
  for (auto* t : findChildren<tAlteraValor*>()) t->wait();
  conexaoTrabalho_->Close();
}

void TMovAtuVal::Enfileirar(int codigo) { codMer->addItem(QString::number(codigo)); }

bool TMovAtuVal::Ocupado() const { return conexaoTrabalho_->Connected() || codMer->count() > 0 || !liberado_; }

void TMovAtuVal::Timer1Timer() {
  if (codMer->count() == 0) {
    if (liberado_) conexaoTrabalho_->Close();
    return;
  }
  const QString primeiro = codMer->item(0)->text().trimmed();
  if (primeiro.isEmpty()) {
    delete codMer->takeItem(0);
    return;
  }
  if (!liberado_) return;
  if (!conexaoTrabalho_->Connected()) {
    conexaoTrabalho_->Parametros = Conexao->Parametros;
    try {
      conexaoTrabalho_->Open();
    } catch (const std::exception& e) {
      // No dialog every 10 ms: the queue waits for a feeder to run the timer again.
      Timer1->stop();
      RegistrarErroNaoReconhecido(QStringLiteral("Recálculo de custo: ") + QString::fromUtf8(e.what()));
      return;
    }
  }
  cod = primeiro.toInt();
  liberado_ = false;
  auto* trabalho = new tAlteraValor(cod, *conexaoTrabalho_, UsaVariantesAtuVal(), this);
  connect(trabalho, &tAlteraValor::enfileirar, this, &TMovAtuVal::Enfileirar);
  connect(trabalho, &tAlteraValor::cicloEncontrado, this, &TMovAtuVal::RegistrarCiclo);
  connect(trabalho, &tAlteraValor::falhou, this,
          [](const QString& m) { RegistrarErroNaoReconhecido(QStringLiteral("Recálculo de custo: ") + m); });
  connect(trabalho, &QThread::finished, this, [this, trabalho] {
    trabalho->deleteLater();
    LiberarProcessamento();
  });
  delete codMer->takeItem(0);
  trabalho->start();
}

void TMovAtuVal::LiberarProcessamento() { liberado_ = true; }

void TMovAtuVal::RegistrarCiclo(const QString& ciclo) {
  if (ciclosRegistrados_.contains(ciclo)) return;
  ciclosRegistrados_.insert(ciclo);
  RegistrarErroNaoReconhecido(QStringLiteral("Composição que contém a si mesma: ") + ciclo);
}

bool TMovAtuVal::FecharPermitido() {
  if (!liberado_ || codMer->count() > 0) {
    ExibirMensagem(QStringLiteral("Não Pode Fechar"), QStringLiteral("Processando alteração de Valores"), 1, 1);
    return false;
  }
  return true;
}

TMovAtuVal* InstanciaAtualizacaoValores() { return InstanciaAtuVal(); }

void EnfileirarRecalculoCusto(int codigo) {
  if (auto* f = InstanciaAtuVal().data()) f->Enfileirar(codigo);
}

void AtivarRecalculoCusto(bool ativo) {
  auto* f = InstanciaAtuVal().data();
  if (!f) return;
  if (ativo)
    f->Timer1->start();
  else
    f->Timer1->stop();
}

bool RecalculoCustoOcupado() {
  const auto* f = InstanciaAtuVal().data();
  return f && f->Ocupado();
}
