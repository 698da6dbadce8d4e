object Q14_02: TQ14_02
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
      'Were you an Australian resident who had an interest in a controlled'
      'foreign company: an interest of 10 per cent or more, or an interest'
      'that, with others, gave you effective control of the company?')
  end
end
