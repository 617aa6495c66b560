#include "shell/opcoes_execucao.h"

#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "shell/estado_janela.h"

namespace {
const QString kTabelaConfig = QStringLiteral("config");
const QString Con = QStringLiteral("con");
const QString Val = QStringLiteral("val");
const QString LimMedPadrao = QStringLiteral("0;1000000;1000");

bool Um(const QString& valor) { return ConverterInteiro(valor) == 1; }

struct OpcaoExecucao {
  const char* chave;
  const char* padrao;
  void (*aplicar)(const QString& valor);
  // The value that replaces a stored one in the table; a null text keeps it.
  QString (*corrigir)(const QString& armazenado) = nullptr;
};

const OpcaoExecucao Opcoes[] = {
    {"ConPagArr", "0", [](const QString& v) { ConPagArr = ConverterInteiro(v); }},
    {"ConPagArrIni", "0", [](const QString& v) { ConPagArrIni = Um(v); }},
    {"ConPagLimDia", "1000", [](const QString& v) { ConPagLimDia = ConverterInteiro(v); }},
    {"ConPagLimMed", "0;1000000;1000", [](const QString& v) { ConPagLimMed = v; },
     [](const QString& v) { return v == QLatin1String("1000") || v == QLatin1String("10000") ? LimMedPadrao : QString(); }},
    {"CodCaiPad", "0", [](const QString& v) { ContaCaixaPadrao = ConverterInteiro(v); }},
    {"CodCatPad", "0",
     [](const QString& v) {
       CategoriaAtual = ConverterInteiro(v);
       CodEstoqueAtual = CategoriaAtual == 0 ? 1 : CategoriaAtual;
     }},
    {"CodCatParPed", "0", [](const QString& v) { CodCatParPed = Um(v); }},
    {"VisFotTelBus", "0", [](const QString& v) { VisFotTelBus = Um(v); }},
    {"UtiDevAut", "0", [](const QString& v) { UsarDevolucaoAutomatica = Um(v); }},
    {"LimDiaVenCon", "10000", [](const QString& v) { LimDiaVenCon = ConverterInteiro(v); }},
    {"LimPorVenCon", "0", [](const QString& v) { LimPorVenCon = ConverterInteiro(v); },
     [](const QString& v) { return ConverterInteiro(v) == 100 ? QStringLiteral("0") : QString(); }},
    {"TipCobJur", "S", [](const QString& v) { TipCobJur = v; }},
    {"NaoMesCom", "0", [](const QString& v) { NaoMesCom = ConverterInteiro(v); }},
};

void GravarValor(Tabela& config, const QString& valor) {
  config.Edit();
  config.FieldByName(Val)->SetAsString(valor);
  config.Post();
}

// Present: its value (corrected in the table when asked); missing: inserted
// with the default, which the run takes at once (a fresh installation
// charges interest from its first day).
QString LerOpcao(Tabela& config, const OpcaoExecucao& o) {
  const QString chave = QString::fromUtf8(o.chave);
  const QString padrao = QString::fromUtf8(o.padrao);
  if (!config.Locate(Con, chave)) {
    config.Append();
    config.FieldByName(Con)->SetAsString(chave);
    config.FieldByName(Val)->SetAsString(padrao);
    config.Post();
    return padrao;
  }
  const QString valor = config.FieldByName(Val)->AsString();
  const QString corrigido = o.corrigir ? o.corrigir(valor.trimmed()) : QString();
  if (corrigido.isNull()) return valor;
  GravarValor(config, corrigido);
  return corrigido;
}

// The default price table: never inserted; an empty value is no value.
void LerTabelaPreco(Tabela& config) {
  TabelaPrecoPadrao = 0;
  EstadoJanela().vCodTabPre.clear();
  if (!config.Locate(Con, QStringLiteral("tabelapreco"))) return;
  const QString valor = config.FieldByName(Val)->AsString();
  EstadoJanela().vCodTabPre = valor;
  if (valor.trimmed().isEmpty())
    config.Delete();
  else
    TabelaPrecoPadrao = ConverterInteiro(valor);
}
}  // namespace

void CorrigirEstoque() {
  if (!ExisteTabela(kTabelaConfig)) return;
  std::unique_ptr<Tabela> config(AbrirTabela(kTabelaConfig));
  LerTabelaPreco(*config);
  for (const OpcaoExecucao& o : Opcoes) o.aplicar(LerOpcao(*config, o));
}

void LerValoresNotaFiscal() {
  gModManDocFis = QStringLiteral("58");
  // The right belongs to the sales keys, seeded only with the module.
  ManterReferencia = RegCli.Cadastro[EmpresaAtual].Vendas && !Pg.gCodUsuario.isEmpty() &&
                     VerificarPermissao(QStringLiteral("ManRef"), QStringLiteral("CadPedSai"));
  if (!ExisteTabela(kTabelaConfig)) return;
  AgrupamentoItensNota = ConverterInteiro(LerTabelaConfig(QStringLiteral("FatAgrNotFis"), QStringLiteral("0"), 3));
  AuxRecNov = ConverterInteiro(LerTabelaConfig(QStringLiteral("AuxRecNov"), QStringLiteral("1"))) != 0;
  UsaGra = Um(LerTabelaConfig(QStringLiteral("UsaGra"), QStringLiteral("0")));
  gModNotFis = LerTabelaConfig(QStringLiteral("ModNotFis"), QStringLiteral("55"));
  gSerNotFis = LerTabelaConfig(QStringLiteral("SerNotFis"), QStringLiteral("001"));
  gSerManDocFis = LerTabelaConfig(QStringLiteral("SerManDocFis"), QStringLiteral("001"));
}
