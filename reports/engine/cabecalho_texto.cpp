#include "reports/engine/cabecalho_texto.h"

#include <QCoreApplication>
#include <QDateTime>
#include <memory>

#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"

int ImprimirCabecalhoTexto(tRelSof1& r, const QString& titulo, int colunaData, int colunaPagina) {
  int linha = r.texto.LinhaAtualTexto;
  const QDateTime agora = Relogio::Agora();
  r.ImprimeTexto(1, linha, QCoreApplication::applicationName());
  r.ImprimeTexto(colunaData, linha,
                 QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy")) +
                     agora.toString(QStringLiteral(" HH:mm")));
  r.ImprimeTexto(1, ++linha, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial);
  r.ImprimeTexto(1, ++linha, titulo);
  r.ImprimeTexto(colunaPagina, linha,
                 QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'));
  return linha;
}

void ExecutarRelatorioTexto(tRelSof1*& atual, const QString& arquivo, const std::function<void()>& proc,
                            const QString& titulo) {
  auto motor = std::make_unique<tRelSof1>();
  struct Soltar {
    tRelSof1*& atual;
    ~Soltar() { atual = nullptr; }
  } soltar{atual};
  atual = motor.get();
  motor->Arquivo = arquivo;
  motor->vTipFor = true;
  motor->Proc = proc;
  motor->Carregar();
  if (!titulo.isEmpty()) motor->setWindowTitle(titulo);
  motor->Proc();
  motor->ShowModal();
}

void IniciarRelatorioTexto(tRelSof1& r, int tamanhoFonte, int colunas, TDataSet* dados, bool visualizar) {
  r.IniciaImpressaoDireta(tamanhoFonte, colunas);
  r.ImprimeCabecalho(visualizar, {dados}, {QString()}, {QString()});
  r.texto.LinhaAtualTexto = 1;
  r.texto.PaginaTexto = 1;
}
