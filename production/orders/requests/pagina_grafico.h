#pragma once
// The chart page of the production request: per stage named by its
// transfers, a caption, a red gauge of what the stage sent and a green one
// of what it received, all against what entered production.
#include <QObject>

class TcadPedPro;

class PaginaGrafico : public QObject {
  Q_OBJECT
public:
  explicit PaginaGrafico(TcadPedPro& form);
  // Built anew for the request.
  void Mostrar(int codPedPro);

private:
  TcadPedPro& form_;
};
