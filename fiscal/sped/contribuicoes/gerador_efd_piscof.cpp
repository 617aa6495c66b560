#include "fiscal/sped/contribuicoes/gerador_efd_piscof.h"

#include <QDir>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/selecao_efd_piscof.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/numeros.h"

namespace {
// The accountant's data the layout requires in 0100, as the boxes of
// "Contabilidade" name them; the run stops at the first one left empty.
bool ContadorDeclaradoPisCof(const ParametrosEfdPisCof& p, ParadaEfdPisCof& parada) {
  const struct {
    const QString& valor;
    const char* caixa;
    const char* controle;
  } exigidos[] = {{p.nomCon, "Nome:", "eNomCon"},
                  {p.cpfCon, "CPF:", "eCpfCon"},
                  {p.crcCon, "CRC:", "eCrcCon"},
                  {p.codIbgCidEsc, "Código IBGE Cidade:", "eCodIbgCidEsc"}};
  for (const auto& e : exigidos) {
    if (!e.valor.trimmed().isEmpty()) continue;
    parada = {QStringLiteral("O campo \"%1\" da página Contabilidade deve ser informado: o arquivo o exige.")
                  .arg(QString::fromUtf8(e.caixa)),
              QString::fromLatin1(e.controle)};
    return false;
  }
  return true;
}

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
  if (!ContadorDeclaradoPisCof(p, parada)) return false;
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
