// The customer register's text sheet: its output is the workstation's
// setting "Individuais.<computer>.ImpFicCli" of \ini\config.ini.
#include <memory>

#include "foundation/relogio.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/impressao/comandos.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/ficha_texto_cliente.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/saidas.h"

namespace {
QString SecaoFichaTexto() { return QStringLiteral("Individuais.") + RetornaNomeComputador() + QStringLiteral(".ImpFicCli"); }
}  // namespace

void tcadCliGen::ImprimirFicha1Click() {
  if (p->IsEmpty() && !p->Editando()) return;
  TAssRel assistente;
  std::unique_ptr<SaidaTexto> saida;
  if (!assistente.LerConfiguracaoRelatorio(PastaSistema, QStringLiteral("config.ini"), SecaoFichaTexto(), saida, {}, 0))
    return;
  const int esq = TIni(QStringLiteral("\\ini\\config.ini")).ReadString(SecaoFichaTexto(), QStringLiteral("esq"), QStringLiteral("0")).trimmed().toInt();
  FichaTextoCliente ficha;
  ficha.campo = [this](const QString& nome) { return Texto(nome); };
  ficha.cidade = eCid->text();
  ficha.uf = eUf->text();
  ficha.hoje = Relogio::Hoje();
  EscreverFichaTextoCliente(saida->Dispositivo(), ficha, esq, ComandosImpressora);
  saida->Fechar();
}

void tcadCliGen::ConfigurarFicha1Click() {
  TAssRel assistente;
  assistente.ConfiguraRelatorio(PastaSistema, QStringLiteral("config.ini"), SecaoFichaTexto());
}
