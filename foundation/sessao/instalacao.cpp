#include "foundation/sessao/instalacao.h"

#include "foundation/ini/ini.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"

namespace {

const QString kArquivoConfig = QStringLiteral("\\ini\\config.ini");
const QString kSecao = QStringLiteral("Instalacao");

struct Chave {
  const char* nome;
  bool tRegCliCad::*campo;
  bool padrao;
};

// The switches under their own names, with the defaults documented above.
constexpr Chave kChaves[] = {
    {"Financeiro", &tRegCliCad::Financeiro, true},
    {"Vendas", &tRegCliCad::Vendas, true},
    {"Producao", &tRegCliCad::Producao, false},
    {"NotaFiscal", &tRegCliCad::NotaFiscal, true},
    {"CadCliGen", &tRegCliCad::CadCliGen, false},
    {"CadPedSaiGen", &tRegCliCad::CadPedSaiGen, false},
    {"MovRecCod", &tRegCliCad::MovRecCod, false},
    {"MovTraBan", &tRegCliCad::MovTraBan, false},
    {"ProDebCc", &tRegCliCad::ProDebCc, false},
    {"CentroCusto", &tRegCliCad::CentroCusto, false},
    {"PadraoParcela", &tRegCliCad::PadraoParcela, false},
    {"ImprimirRecibo", &tRegCliCad::ImprimirRecibo, false},
    {"ImprimirReciboPag", &tRegCliCad::ImprimirReciboPag, false},
    {"EtiCar", &tRegCliCad::EtiCar, false},
    {"MaoObrPedSai", &tRegCliCad::MaoObrPedSai, false},
    {"TerminalCaixa", &tRegCliCad::TerminalCaixa, false},
    {"ImpDup", &tRegCliCad::ImpDup, false},
    {"InformacaoComercial", &tRegCliCad::InformacaoComercial, false},
    {"UtiDesVenIte", &tRegCliCad::UtiDesVenIte, false},
    {"OrcamentoSofisticado", &tRegCliCad::OrcamentoSofisticado, false},
    {"RelatorioCobranca", &tRegCliCad::RelatorioCobranca, false},
    {"Negativacoes", &tRegCliCad::Negativacoes, false},
    {"Hotel", &tRegCliCad::Hotel, false},
    {"EtiquetasMercadoria", &tRegCliCad::EtiquetasMercadoria, false},
    {"Academia", &tRegCliCad::Academia, false},
    {"Mecanica", &tRegCliCad::Mecanica, false},
    {"IgnoreNomeFantasia", &tRegCliCad::IgnoreNomeFantasia, false},
    {"ExigeTelefoneCompleto", &tRegCliCad::ExigeTelefoneCompleto, false},
    {"CadMer_Padrao", &tRegCliCad::CadMer_Padrao, false},
    {"CadMer_Tamanho", &tRegCliCad::CadMer_Tamanho, false},
    {"MovInsProDadPro", &tRegCliCad::MovInsProDadPro, false},
    {"Imobiliaria", &tRegCliCad::Imobiliaria, false},
    {"Loteamento", &tRegCliCad::Loteamento, false},
    {"Empreendimento", &tRegCliCad::Empreendimento, false},
    {"AuxRecNovo", &tRegCliCad::AuxRecNovo, false},
    {"ModContabil", &tRegCliCad::ModContabil, false},
    {"Exporta", &tRegCliCad::Exporta, false},
};

// An unsigned number not above maximo; 0 for anything else.
unsigned LerNumero(const TIni& ini, const QString& secao, const QString& chave, unsigned maximo) {
  bool ok = false;
  const unsigned n = ini.ReadString(secao, chave).trimmed().toUInt(&ok);
  return ok && n <= maximo ? n : 0;
}

tRegCliCad LerCadastro(const TIni& ini, const QString& secao) {
  tRegCliCad c;
  c.Fantasia = ini.ReadString(secao, QStringLiteral("Fantasia"));
  c.Razao = ini.ReadString(secao, QStringLiteral("Razao"));
  c.cgc = ini.ReadString(secao, QStringLiteral("cgc"));
  c.ins = ini.ReadString(secao, QStringLiteral("ins"));
  c.controle = ini.ReadString(secao, QStringLiteral("controle")).trimmed();
  c.NumPriNf = static_cast<std::uint16_t>(LerNumero(ini, secao, QStringLiteral("NumPriNf"), 65535));
  for (const Chave& k : kChaves) c.*k.campo = ini.ReadBool(secao, QLatin1String(k.nome), k.padrao);
  return c;
}

}  // namespace

void LerRegistroInstalacao() {
  const TIni ini(kArquivoConfig);
  const unsigned ultimo = static_cast<unsigned>(RegCli.Cadastro.size()) - 1;
  for (unsigned i = 0; i <= ultimo; ++i)
    RegCli.Cadastro[i] = LerCadastro(ini, kSecao + QLatin1Char('.') + QString::number(i));
  EmpresaAtual = static_cast<std::uint16_t>(LerNumero(ini, kSecao, QStringLiteral("EmpresaAtual"), ultimo));
  LerOpcoesReceber();
}

bool OpcaoInstalacaoLigada(const QString& chave) {
  const TIni ini(QStringLiteral("\\ini\\config.ini"));
  return ini.ReadString(kSecao + QLatin1Char('.') + QString::number(EmpresaAtual), chave).trimmed() ==
         QLatin1String("1");
}
