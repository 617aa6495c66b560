// Choosing the current company.
#include "shell/empresa.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "shell/aviso_comando.h"
#include "shell/rodape.h"
#include "ui_empresa.h"

namespace {

const QString ChaveEmpresa = QStringLiteral("CadCat.Mov-");
const QString TituloRecusa = QStringLiteral("Não pode acessar.");

// The "CadCat.Mov-<cod>" grants of the user (qAceCat).
QStringList EmpresasLiberadas(const QString& codUsuario) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cadastro.cad as cadastro, cadastro.des as descricao, acesso.codusu as usuario, acesso.lib as liberado from cadastro")
        << QStringLiteral("left join acesso on acesso.codcad=cadastro.cod")
        << QStringLiteral("left join usuario on usuario.cod=acesso.codusu")
        << QStringLiteral("where acesso.lib=1 and cadastro.mod='Cadastros' and cadastro.cad like 'CadCat.Mov%' and acesso.codusu=:CodUsu");
  q.SetParam(QStringLiteral("CodUsu"), codUsuario.toLongLong());
  q.Open();
  QStringList chaves;
  for (q.First(); !q.Eof(); q.Next())
    if (q.FieldByName(QStringLiteral("usuario"))->AsString() == codUsuario)
      chaves << q.FieldByName(QStringLiteral("cadastro"))->AsString().trimmed();
  return chaves;
}

// The company code of a grant key: the number after its "-" (at most 10
// characters).
int CodigoDaChave(const QString& chave) {
  const int traco = chave.indexOf(QLatin1Char('-'));
  return traco < 0 ? 0 : chave.mid(traco + 1, 10).trimmed().toInt();
}

bool Liberada(const QStringList& chaves, int cod) {
  return chaves.contains(ChaveEmpresa + QString::number(cod), Qt::CaseInsensitive);
}

int CaixaDaEmpresa(int cod) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod from cc where codcat = :cod and UtiCai=1 order by cod limit 1");
  q.SetParam(QStringLiteral("cod"), cod);
  q.Open();
  return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("cod"))->AsInteger();
}

// The name of company cod; false when Categori lacks it.
bool NomeDaEmpresa(int cod, QString& nome) {
  if (!ExisteTabela(QStringLiteral("categori"))) return false;
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cat from categori where cod = :cod");
  q.SetParam(QStringLiteral("cod"), cod);
  q.Open();
  if (q.IsEmpty()) return false;
  nome = q.FieldByName(QStringLiteral("cat"))->AsString().trimmed();
  return true;
}

// The chooser panel pTroEmp in one of its two layouts.
struct PainelEmpresa {
  QWidget painel;
  QLabel* lEmpAtu;
  QLineEdit* eCodEmp;
  QLineEdit* eDesEmp;
  tEditFind* eCodCat;

  explicit PainelEmpresa(bool aoEntrar) {
    Ui::PainelTrocaEmpresa ui;
    ui.setupUi(&painel);
    lEmpAtu = ui.lEmpAtu;
    eCodEmp = ui.eCodEmp;
    eDesEmp = ui.eDesEmp;
    eCodCat = ui.eCodCat;
    QObject::connect(ui.bConfirmar, &QPushButton::clicked, &painel, [this] { Encerrar(mrOk); });
    QObject::connect(ui.bCancelar, &QPushButton::clicked, &painel, [this] { Encerrar(mrCancel); });
    // Asked at start-up or login there is no current company to show.
    for (QWidget* w : {static_cast<QWidget*>(lEmpAtu), static_cast<QWidget*>(eCodEmp), static_cast<QWidget*>(eDesEmp)})
      w->setVisible(!aoEntrar);
    painel.setFixedHeight(aoEntrar ? 100 : 129);
    if (!aoEntrar) {
      eCodEmp->setText(QString::number(CategoriaAtual));
      QString nome;
      if (NomeDaEmpresa(CategoriaAtual, nome)) eDesEmp->setText(nome);
    }
  }

  void Encerrar(int resultado) {
    if (auto* f = FormularioDe(painel.parentWidget())) f->SetModalResult(resultado);
  }
};

}  // namespace

void AplicarEmpresa(int cod) {
  CategoriaAtual = cod;
  ContaCaixaPadrao = CaixaDaEmpresa(cod);
  QString nome;
  CodEstoqueAtual = NomeDaEmpresa(cod, nome) ? cod : 0;
  LerEmitenteNFe();
}

QString RotuloEmpresaAtual() {
  QString nome;
  if (!NomeDaEmpresa(CategoriaAtual, nome)) return {};
  return QString::number(CategoriaAtual) + QLatin1Char('-') + nome;
}

void MostrarEmpresaAtual(QMainWindow& janela) {
  RotuloRodape(janela, QStringLiteral("lFil"), QString())->setText(RotuloEmpresaAtual());
}

void LerEmitenteNFe() {
  Pg.ArqNFe = QStringLiteral("\\ini\\NFe") + QString::number(CategoriaAtual) + QStringLiteral(".ini");
  Pg.NFeUf.clear();
  Pg.NFeCnpj.clear();
  Pg.NFeRaz.clear();
  if (!QFileInfo::exists(ResolverCaminho(Pg.ArqNFe))) return;
  TIni ini(Pg.ArqNFe);
  const QString secao = QStringLiteral("Emitente");
  Pg.NFeUf = ini.ReadString(secao, QStringLiteral("Uf"));
  Pg.NFeCnpj = ini.ReadString(secao, QStringLiteral("Cnpj"));
  Pg.NFeRaz = ini.ReadString(secao, QStringLiteral("RazaoSocial"));
}

ResultadoEmpresa DefinirEmpresa(bool aoEntrar) {
  const QStringList chaves = EmpresasLiberadas(Pg.gCodUsuario);
  ResultadoEmpresa resultado = ResultadoEmpresa::Mantida;
  if (chaves.isEmpty()) {
    ExibirMensagem(TituloRecusa,
                   QStringLiteral("Seu usuário não tem permissão para acessar nenhuma das empresas. Entre em contato com o suporte."),
                   1, 1);
  } else if (chaves.size() == 1) {
    AplicarEmpresa(CodigoDaChave(chaves.first()));
    resultado = ResultadoEmpresa::Escolhida;
  } else {
    PainelEmpresa painel(aoEntrar);
    if (ExibirPainelModal(&painel.painel, QStringLiteral("Escolher a empresa"), QStringLiteral("fTroEmp")) == mrOk) {
      const int cod = painel.eCodCat->Text().trimmed().toInt();
      if (Liberada(chaves, cod)) {
        AplicarEmpresa(cod);
        resultado = ResultadoEmpresa::Escolhida;
      } else {
        ExibirMensagem(TituloRecusa, QStringLiteral("Seu usuário não tem permissão para acessar essa empresa. "), 1, 1);
        resultado = ResultadoEmpresa::Recusada;
      }
    }
  }
  if (resultado != ResultadoEmpresa::Escolhida) LerEmitenteNFe();
  return resultado;
}

bool EmpresaEscolhidaAoEntrarConfigurada() {
  return ExisteTabela(QStringLiteral("config")) &&
         LerTabelaConfig(QStringLiteral("CodCatPad"), QStringLiteral("1"), 3).toInt() == -1;
}

ResultadoEmpresa TrocarEmpresa() {
  if (!VerificarAcesso(QStringLiteral("TroEmp"), true)) return ResultadoEmpresa::Mantida;
  // With a single company there is nothing to choose: the user is told so.
  const bool unica = EmpresasLiberadas(Pg.gCodUsuario).size() == 1;
  const ResultadoEmpresa resultado = DefinirEmpresa(false);
  if (unica) {
    const QString rotulo = RotuloEmpresaAtual();
    AvisarConcluido(QStringLiteral("Trocar de empresa"),
                    QStringLiteral("Seu usuário só tem acesso à empresa ") +
                        (rotulo.isEmpty() ? QString::number(CategoriaAtual) : rotulo) + QLatin1Char('.'));
  }
  return resultado;
}
