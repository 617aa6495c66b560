#include "shell/corretivas/rotinas_corretivas.h"

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/sessao/sessao.h"
#include "shell/corretivas/carregadores_referencia.h"
#include "shell/corretivas/passos_corretivos.h"
#include "shell/etapas_inicio.h"

namespace {
const QString SecaoCorrecoes = QStringLiteral("Correcoes5.2");

// The session advisory lock of the routine: a workstation that finds it
// taken says so on the splash and waits.
class BloqueioCorretivas {
public:
  explicit BloqueioCorretivas(ContextoCorretivas& c) {
    if (Pedir(QStringLiteral("select pg_try_advisory_lock($1, $2)")).Texto(0, 0) == QLatin1String("t")) return;
    c.Status(QStringLiteral("Aguardando as rotinas corretivas de outra estação..."));
    Pedir(QStringLiteral("select pg_advisory_lock($1, $2)"));
    c.Status(QStringLiteral("Rotinas corretivas..."));
  }
  ~BloqueioCorretivas() {
    try {
      Pedir(QStringLiteral("select pg_advisory_unlock($1, $2)"));
    } catch (const std::exception&) {
      // A connection that went away took the lock with it.
    }
  }
  BloqueioCorretivas(const BloqueioCorretivas&) = delete;
  BloqueioCorretivas& operator=(const BloqueioCorretivas&) = delete;

private:
  static ResultadoPg Pedir(const QString& sql) {
    return ExecutarPg(*Conexao, sql,
                      {QString::number(ClasseBloqueioCorretivas), QString::number(ObjetoBloqueioCorretivas)});
  }
};

bool ModuloDoPassoLigado(ModuloPasso m) {
  const tRegCliCad& e = RegCli.Cadastro[EmpresaAtual];
  switch (m) {
    case ModuloPasso::Nenhum: return true;
    case ModuloPasso::Vendas: return e.Vendas;
    case ModuloPasso::Producao: return e.Producao;
    case ModuloPasso::NotaFiscal: return e.NotaFiscal;
  }
  return false;
}

// Runs the step under its failure rule; true when its key may be written.
bool ExecutarPasso(const PassoCorretivo& p, ContextoCorretivas& c) {
  if (p.falha == FalhaPasso::Livre) return p.executar(c) == Resultado::Feito;
  try {
    return p.executar(c) == Resultado::Feito;
  } catch (const std::exception&) {
    // A guarded step is silent; without its key it runs again next start.
    return p.falha == FalhaPasso::GuardadoSempre;
  }
}
}  // namespace

void RotinasCorretivas() {
  ContextoCorretivas c;
  BloqueioCorretivas bloqueio(c);
  EscritaIni config(QStringLiteral("\\ini\\config.ini"), ModoArquivo::Restrito);
  for (const PassoCorretivo& p : PassosCorretivos()) {
    if (!ModuloDoPassoLigado(p.modulo)) continue;
    const QString chave = p.chave ? QString::fromLatin1(p.chave) : QString();
    if (!chave.isEmpty() && !config.Ler(SecaoCorrecoes, chave).isEmpty()) continue;
    if (ExecutarPasso(p, c) && !chave.isEmpty()) config.Escrever(SecaoCorrecoes, chave, QString::fromLatin1(p.valorChave));
  }
}

void InstalarEtapaRotinasCorretivas() {
  Encadear(EtapasInicioAtuais().RotinasCorretivas, [](QMainWindow&) {
    try {
      RotinasCorretivas();
    } catch (...) {
      // The rest waits for the next start; the start-up goes on.
      TratarExcecao(std::current_exception());
    }
  });
}

CarregadoresReferencia& CarregadoresReferenciaAtuais() {
  static CarregadoresReferencia carregadores;
  return carregadores;
}
