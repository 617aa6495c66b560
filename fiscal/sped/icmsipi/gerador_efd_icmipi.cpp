#include "fiscal/sped/icmsipi/gerador_efd_icmipi.h"

#include <QDir>

#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/leiaute_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"

bool GerarTextoEfdIcmIpi(const ParametrosEfdIcmIpi& p, EstadoEfdIcmIpi& e, ParadaEfdIcmIpi& parada) {
  e.Reiniciar();
  SelecaoEfdIcmIpi selecao(p.inicio, p.fim);
  Registro0000IcmIpi(e, p);
  Bloco0IcmIpi(e, p, selecao);
  if (!BlocoCIcmIpi(e, selecao, parada)) return false;
  BlocoDIcmIpi(e, p, selecao);
  BlocoE(e, p);
  BlocoG(e);
  BlocoH(e);
  BlocoKIcmIpi(e, p, selecao);
  Bloco1IcmIpi(e);
  Bloco9IcmIpi(e, p);
  return true;
}

bool SalvarEfdIcmIpi(const ParametrosEfdIcmIpi& p, const QString& pasta, EstadoEfdIcmIpi& e, QString& erro) {
  e.caminho = QDir(pasta).filePath(NomeArquivoEfdIcmIpi(p.fim));
  return GravarArquivoSped(e.caminho, e.arquivo.Conteudo(), erro);
}
