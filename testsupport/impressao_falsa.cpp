#include "testsupport/impressao_falsa.h"

ImpressaoFalsa::ImpressaoFalsa() : anterior_(InstalarSistemaImpressao(this)) {}

ImpressaoFalsa::~ImpressaoFalsa() { InstalarSistemaImpressao(anterior_); }

ImpressaoFalsa::Fila& ImpressaoFalsa::Adicionar(const QString& nome, const QString& driver) {
  if (!filas_.contains(nome)) ordem_ << nome;
  Fila& f = filas_[nome];
  f.driver = driver;
  return f;
}

QStringList ImpressaoFalsa::Impressoras() { return ordem_; }

QString ImpressaoFalsa::Driver(const QString& impressora) { return filas_.value(impressora).driver; }

QString ImpressaoFalsa::Compartilhamento(const QString& impressora) {
  return filas_.value(impressora).compartilhamento;
}

bool ImpressaoFalsa::LerEstado(const QString& impressora, EstadoImpressora& estado, QString& erro) {
  if (!filas_.contains(impressora) || !filas_[impressora].legivel) {
    erro = QStringLiteral("fila ilegível");
    return false;
  }
  estado = filas_[impressora].estado;
  return true;
}

bool ImpressaoFalsa::LimparFila(const QString& impressora) {
  limpezas_ << impressora;
  return filas_.contains(impressora) && filas_[impressora].limpavel;
}

bool ImpressaoFalsa::EnviarBruto(const QString& impressora, const QByteArray& dados, const QString& titulo,
                                 QString& erro) {
  if (!filas_.contains(impressora)) {
    erro = QStringLiteral("fila inexistente");
    return false;
  }
  enviados_.push_back({impressora, dados, titulo});
  return true;
}
