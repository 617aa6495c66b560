#include "fiscal/sped/contribuicoes/gerador_efd_piscof.h"

#include <QDir>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/selecao_efd_piscof.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/numeros.h"

namespace {
bool LerAliquotaPisCof(const char* chave, Decimal& aliquota) {
  Consulta q;
  q.SQL << QStringLiteral("select val from config where lower(con) = lower(:con) order by val limit 1");
  q.SetParam(QStringLiteral("con"), QString::fromLatin1(chave));
  q.Open();
  if (q.Eof()) return false;
  aliquota = ConverterMoeda(q.FieldByName(QStringLiteral("val"))->AsString());
  return true;
}
}  // namespace

FaltaAliquotasPisCof LerAliquotasPisCof(EstadoEfdPisCof& e) {
  FaltaAliquotasPisCof f;
  f.pis = !LerAliquotaPisCof("AliPis", e.AliPis);
  f.cofins = !LerAliquotaPisCof("AliCof", e.AliCof);
  return f;
}

bool GerarTextoEfdPisCof(const ParametrosEfdPisCof& p, EstadoEfdPisCof& e, ParadaEfdPisCof& parada) {
  e.Reiniciar();
  if (!LerDeclaranteEfdPisCof(e, p, parada)) return false;
  SelecaoEfdPisCof selecao(p.inicio, p.fim);
  Registro0000PisCof(e, p);
  Bloco0PisCof(e, p, selecao);
  if (p.gerArq == 1) {
    BlocosSemInformacoesPisCof(e);
  } else {
    BlocoAPisCof(e);
    BlocoCPisCof(e, p, selecao);
    BlocoDPisCof(e);
    BlocoFPisCof(e, p);
    BlocoMPisCof(e, p);
    Bloco1PisCof(e, p);
  }
  Bloco9PisCof(e, p);
  return true;
}

bool SalvarEfdPisCof(const ParametrosEfdPisCof& p, const QString& pasta, EstadoEfdPisCof& e, QString& erro) {
  e.caminho = QDir(pasta).filePath(NomeArquivoEfdPisCof(p.inicio));
  return GravarArquivoSped(e.caminho, e.arquivo.Conteudo(), erro);
}
