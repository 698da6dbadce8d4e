object Q15_17: TQ15_17
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '19 - Income - Foreign Source Income and Foreign Assets'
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
      '<S12;T1>Item 19 - Foreign source income and foreign assets<.>'
      ''
      'Did you:'
      ''
      '  - work on an approved project,'
      '  - pay foreign tax on the income, or are you likely to pay it, or'
      '  - have income that is exempt from tax in the foreign country under'
      '    an agreement between governments and a double tax agreement?')
  end
end
