#pragma once
// The progress of the schema check: in the caller's two labels (the start-up
// splash), or, when the caller gives no table label, in a window of its own
// titled "Verificando Banco de Dados" (client area 300 by 120, centred,
// Arial bold 10).  The window lives as long as this object; the caller's
// labels are cleared at the end.
#include <QElapsedTimer>
#include <QString>
#include <memory>

class QLabel;
class QWidget;

class ProgressoConferencia {
public:
  ProgressoConferencia(QLabel* rotuloTabela, QLabel* rotuloCampo);
  ~ProgressoConferencia();
  ProgressoConferencia(const ProgressoConferencia&) = delete;
  ProgressoConferencia& operator=(const ProgressoConferencia&) = delete;

  void Tabela(const QString& texto);   // also clears the field line
  void Campo(const QString& texto);

  QWidget* Janela() const { return janela_.get(); }   // nullptr with the caller's labels

private:
  void Mostrar(QLabel* rotulo, const QString& texto);

  std::unique_ptr<QWidget> janela_;
  QLabel* tabela_ = nullptr;
  QLabel* campo_ = nullptr;
  QLabel* chamadorTabela_ = nullptr;   // the caller's labels, cleared at the end
  QLabel* chamadorCampo_ = nullptr;
  QElapsedTimer pintura_;
};
