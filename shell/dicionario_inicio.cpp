#include "shell/dicionario_inicio.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/geral/dicionario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {
const QString Tabelas = QStringLiteral("\\ini\\tabelas.ini");
const QString Find = QStringLiteral("\\ini\\find.ini");

struct Parte {
  const char* legenda;
  const char* codigo;
  bool ativa;
};


// The parts of the active modules whose presence is checked.
std::vector<Parte> PartesModulos() {
  const tRegCliCad& m = RegCli.Cadastro[EmpresaAtual];
  return {{"Módulo Comercial", "Ven", m.Vendas},      {"Módulo Produção", "Pro", m.Producao},
          {"Módulo Faturamento", "NF", m.NotaFiscal}, {"Módulo Hotelaria", "Hot", m.Hotel},
          {"Módulo Academia", "Aca", m.Academia},     {"Módulo Mecânica", "Mec", m.Mecanica},
          {"Módulo Imóveis", "Imo", m.Imobiliario()}};
}

QString NomeParte(const char* codigo) { return QStringLiteral("tab") + QString::fromLatin1(codigo) + QStringLiteral(".ini"); }

bool Existe(const QString& caminho) { return QFileInfo::exists(ResolverCaminho(caminho)); }

void Apagar(const QString& caminho) { QFile::remove(ResolverCaminho(caminho)); }

void ApagarDicionario() {
  Apagar(Tabelas);
  Apagar(Find);
}

// An active module's part is neither in the dictionary nor missing from
// the program (a part not shipped can never be merged).
bool FaltaParte() {
  const QStringList presentes = TIni(Tabelas).ReadSection(QStringLiteral("data"));
  auto presente = [&](const QString& nome) {
    for (const QString& p : presentes)
      if (p.compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  for (const Parte& p : PartesModulos()) {
    const QString nome = NomeParte(p.codigo);
    if (p.ativa && !presente(nome) && CarimboArquivo(QStringLiteral("\\ini\\") + nome) != 0) return true;
  }
  return false;
}

bool Copiado() {
  return Existe(Tabelas) && TIni(Tabelas).ReadString(QStringLiteral("Geral"), QStringLiteral("Copiado"), QStringLiteral("0")) != QStringLiteral("0");
}

void Incorporar(const std::function<void(const QString&)>& detalhe, const char* legenda, const QString& codigos) {
  detalhe(QString::fromUtf8(legenda));
  IncorporarArquivosIni(codigos);
}

void Reconstruir(const std::function<void(const QString&)>& status, const std::function<void(const QString&)>& detalhe) {
  status(QStringLiteral("Procurando por atualizações"));
  const tRegCliCad& m = RegCli.Cadastro[EmpresaAtual];
  Incorporar(detalhe, "Módulo Financeiro", QStringLiteral("Fin"));
  for (const Parte& p : PartesModulos()) {
    if (!p.ativa) continue;
    if (QString::fromLatin1(p.codigo) == QStringLiteral("NF") && !m.Vendas) IncorporarArquivosIni(QStringLiteral("Ven"));
    Incorporar(detalhe, p.legenda, QString::fromLatin1(p.codigo));
  }
  Incorporar(detalhe, "Outros Módulos", QStringLiteral("Gui,Fol,Bom,Ser,Age,Orc,Fro"));
  if (Existe(QStringLiteral("\\ini\\TabOrc.ini")) && !m.Vendas)
    ExibirMensagem(QStringLiteral("Erro na Instalação do Sistema"),
                   QStringLiteral("Ao iniciar o uso do Orçamento é necessário habilitar o módulo Comercial.|O Sistema "
                                  "continuará a entrar mas ocorrerá problemas no sistema de Orçamento."),
                   1, 1);
  Incorporar(detalhe, "Configurações Personalizadas", QStringLiteral("Ger"));
  TIni dicionario(Tabelas);
  dicionario.WriteString(QStringLiteral("Geral"), QStringLiteral("Copiado"), QStringLiteral("1"));
  dicionario.WriteString(QStringLiteral("Geral"), QStringLiteral("Conferido"), QStringLiteral("0"));
}
}  // namespace

void IncorporarPartesDicionario(const std::function<void(const QString&)>& status,
                                const std::function<void(const QString&)>& detalhe) {
  if (Existe(QStringLiteral("\\ini\\Atualizar.txt"))) {
    Apagar(QStringLiteral("\\ini\\Atualizar.txt"));
    ApagarDicionario();
  }
  if (Copiado()) {
    detalhe(QStringLiteral("Verificando Módulos"));
    if (!FaltaParte()) return;
    detalhe(QStringLiteral("Atualizando Tabelas.ini"));
    ApagarDicionario();
    Relogio::Dormir(1000);
  }
  Reconstruir(status, detalhe);
}
