#include "nfe/model/nfe_cabecalho.h"

QString TInfNFe::VersaoStr() const {
  return QStringLiteral("versao=\"") + QString::number(Versao(), 'f', 2) + u'"';
}
