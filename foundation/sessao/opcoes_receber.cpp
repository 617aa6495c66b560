#include "foundation/sessao/opcoes_receber.h"

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

tOpcoesReceber OpcoesReceber;

namespace {
struct ChaveOpcaoReceber {
  const char* nome;
  bool tOpcoesReceber::*campo;
};

constexpr ChaveOpcaoReceber kChavesOpcoesReceber[] = {
    {"FaturarReceitas", &tOpcoesReceber::FaturarReceitas},
    {"UsarTaxaCobranca", &tOpcoesReceber::UsarTaxaCobranca},
    {"SomarTaxaCobrador", &tOpcoesReceber::SomarTaxaCobrador},
    {"ManterDataCheque", &tOpcoesReceber::ManterDataCheque},
    {"OpcaoParcelaAnterior", &tOpcoesReceber::OpcaoParcelaAnterior},
    {"OpcaoCategoriaFixa", &tOpcoesReceber::OpcaoCategoriaFixa},
    {"OpcaoUltimasMilContas", &tOpcoesReceber::OpcaoUltimasMilContas},
    {"Modulo11PesosDecrescentes", &tOpcoesReceber::Modulo11PesosDecrescentes},
    {"BoletoViaLayout", &tOpcoesReceber::BoletoViaLayout},
    {"BoletoSegundaVia", &tOpcoesReceber::BoletoSegundaVia},
    {"BoletoSacadoUnico", &tOpcoesReceber::BoletoSacadoUnico},
    {"RetornoCodigoPrimeiro", &tOpcoesReceber::RetornoCodigoPrimeiro},
    {"RetornoNumeroAlternativo", &tOpcoesReceber::RetornoNumeroAlternativo},
    {"RetornoSoEmpresa", &tOpcoesReceber::RetornoSoEmpresa},
    {"RetornoMesCredito", &tOpcoesReceber::RetornoMesCredito},
    {"RetornoCarteiraRemessa", &tOpcoesReceber::RetornoCarteiraRemessa},
};
}  // namespace

void LerOpcoesReceber() {
  const TIni ini(QStringLiteral("\\ini\\config.ini"));
  const QString secao = QStringLiteral("Instalacao.") + QString::number(EmpresaAtual);
  tOpcoesReceber lidas;
  for (const ChaveOpcaoReceber& k : kChavesOpcoesReceber)
    lidas.*k.campo = ini.ReadString(secao, QLatin1String(k.nome)).trimmed() == QLatin1String("1");
  OpcoesReceber = lidas;
}
