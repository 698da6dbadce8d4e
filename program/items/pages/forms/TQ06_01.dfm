object Q06_01: TQ06_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Australian Annuities and Superannuation Pensions'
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
    Height = 200
    Text.Strings = (
      '<S12;T1>Item 7 - Australian annuities and superannuation pensions<.>'
      ''
      'Did you receive any income from an Australian:'
      ''
      '  - annuity, or'
      '  - superannuation pension, or any other pension that is not a'
      '    Commonwealth government pension?'
      ''
      'Foreign pensions are not shown here: they belong to foreign source income.')
  end
end
