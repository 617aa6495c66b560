#pragma once
// A print system for tests: the queues the test declares, each with its
// driver, share, jobs and status; raw jobs are kept instead of printed.
// Installed until the end of the scope.
//
//   ImpressaoFalsa impressao;
//   impressao.Adicionar("Epson", "Epson LX-300");
//   ... print ...
//   impressao.Enviados()[0].dados
#include <QByteArray>
#include <QMap>
#include <QString>
#include <vector>

#include "foundation/impressao/impressoras.h"

class ImpressaoFalsa : public SistemaImpressao {
public:
  struct Fila {
    QString driver;
    QString compartilhamento;
    EstadoImpressora estado;
    bool legivel = true;      // false: the queue cannot be read
    bool limpavel = true;     // false: emptying the queue fails
  };
  struct Envio {
    QString impressora;
    QByteArray dados;
    QString titulo;
  };

  ImpressaoFalsa();
  ~ImpressaoFalsa() override;
  ImpressaoFalsa(const ImpressaoFalsa&) = delete;
  ImpressaoFalsa& operator=(const ImpressaoFalsa&) = delete;

  Fila& Adicionar(const QString& nome, const QString& driver = {});
  void DefinirPadrao(const QString& nome) { padrao_ = nome; }
  const std::vector<Envio>& Enviados() const { return enviados_; }
  const QStringList& Limpezas() const { return limpezas_; }

  QStringList Impressoras() override;
  QString ImpressoraPadrao() override { return padrao_; }
  QString Driver(const QString& impressora) override;
  QString Compartilhamento(const QString& impressora) override;
  bool LerEstado(const QString& impressora, EstadoImpressora& estado, QString& erro) override;
  bool LimparFila(const QString& impressora) override;
  bool EnviarBruto(const QString& impressora, const QByteArray& dados, const QString& titulo,
                   QString& erro) override;

private:
  QMap<QString, Fila> filas_;
  QStringList ordem_;
  QString padrao_;
  std::vector<Envio> enviados_;
  QStringList limpezas_;
  SistemaImpressao* anterior_;
};
