object Q14_01: TQ14_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '18 - Income - Foreign Entities'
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
      '<S12;T1>Item 18 - Foreign entities<.>'
      ''
      'During 2000-2001 did you:'
      ''
      '  - have an interest in a controlled foreign company,'
      '  - cause the transfer of property or services to a non-resident trust,'
      '  - have an interest in a foreign investment fund or a foreign life'
      '    assurance policy, or'
      '  - receive a foreign pension or annuity, foreign employment income'
      '    or any other foreign source income?')
  end
end
