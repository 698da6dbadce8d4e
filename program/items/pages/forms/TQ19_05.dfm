object Q19_05: TQ19_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '22 - Income - Special Professional Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 290
    Text.Strings = (
      '<S12;T1>Item 22 - Special professional income<.>'
      ''
      'Did you receive income as a special professional: an author of a literary,'
      'dramatic, musical or artistic work, an inventor, a performing artist, a'
      'production associate or an active sportsperson?')
  end
end
