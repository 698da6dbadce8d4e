object Q02_06: TQ02_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Senior Australians'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnCreate = FormCreate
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
      '<S12;T1>Senior Australians<.>'
      ''
      'Were you a Senior Australian on 30th June 2001?'
      ''
      'You were a Senior Australian if, on 30 June 2001:'
      '  - you had reached age pension age (a man 65 years, a woman 61 and a'
      'half),'
      '    or you were a veteran of 60 years or a war widow of 56 and a half years,'
      '  - you were an Australian resident or eligible for an Australian pension,'
      '  - you were not in jail.')
  end
end
