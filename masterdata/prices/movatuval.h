#pragma once
// TMovAtuVal: the queue of products whose cost changed, worked through in
// the background in a production company.  The main window keeps one
// instance (shell/recalculo_valores.h) and reads `codMer` and `liberado`.
//
// The queue `codMer` lives on the main thread: feeders append to it, the
// timer `Timer1` (10 ms, off at creation) takes its first code when no
// worker runs and starts one.  The worker `tAlteraValor` recomputes on a
// database connection of its own (never the global one, never a widget) and
// hands its results back by queued signals: the products to queue in turn
// and the compositions that contain themselves, which are logged once.
#include <QSet>
#include <QThread>

#include "foundation/ui/form.h"

class QListWidget;
class QTimer;
class TConexao;

class tAlteraValor : public QThread {
  Q_OBJECT
public:
  tAlteraValor(int cod, TConexao& conexao, bool variantes, QObject* dono);

signals:
  void enfileirar(int cod);
  void cicloEncontrado(const QString& ciclo);
  void falhou(const QString& mensagem);

protected:
  void run() override;

private:
  int cod_;
  TConexao& conexao_;
  bool variantes_;
};

class TMovAtuVal : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool liberado READ Liberado)
public:
  explicit TMovAtuVal(QWidget* dono = nullptr);
  ~TMovAtuVal() override;

  QListWidget* codMer;
  QTimer* Timer1;
  int cod = 0;  // the code being started

  bool Liberado() const { return liberado_; }
  // Queue a product (feeders).
  void Enfileirar(int codMer);
  // Work is going on: the worker's connection is open, the queue is not
  // empty or a worker runs.
  bool Ocupado() const;
  // The worker's own connection (its statements are counted there).
  TConexao& ConexaoTrabalho() const { return *conexaoTrabalho_; }

  void Timer1Timer();
  void LiberarProcessamento();

private:
  bool FecharPermitido();
  void RegistrarCiclo(const QString& ciclo);

  TConexao* conexaoTrabalho_;
  bool liberado_ = true;
  QSet<QString> ciclosRegistrados_;
};

// The feeders' calls on the living instance (none: they do nothing).
TMovAtuVal* InstanciaAtualizacaoValores();
void EnfileirarRecalculoCusto(int codMer);
void AtivarRecalculoCusto(bool ativo);
bool RecalculoCustoOcupado();
