object Lodge11: TLodge11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1329
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = SeniorYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 280
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>Were you a Senior Australian on 30th June 2001?<.>'
      '<Y20><T1>Senior Australian<.> includes pensioners and self-funded retirees. '
      '<y5>For tax purposes, you are a Senior Australian if on 30 June 2001:'
      '<X5>'#149'<X15>you were a man aged 65 years or more OR a woman aged 61.5 years '
      'or more <T1>OR<.>'
      '<X5>'#149'<X15>you were a man aged 60 years or more OR a woman aged 56.5 years '
      'or more and you are a veteran receiving a service pension or a war '
      'widow or widower receiving an income support supplement from the '
      'Commonwealth department that looks after veterans'' affairs'
      '<X0;T1>AND<.>'
      '<X5>'#149'<X15>you have been an Australian resident for 10 years OR you have a '
      'residence exemption for age pension purposes'#151'for example, you have '
      'been an Australian resident for less than 10 years but you are a refugee'
      '<X0;T1>AND<.>'
      '<X5>'#149'<X15>you have not been in prison for the whole of 2000'#150'01')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 296
    Width = 450
    Height = 53
    Font.Name = 'Arial'
    Font.Height = -12
    Color = 9502719
    CalculateHeight = True
    ParentBottomMargin = 8
    Text.Strings = (
      '<X10>Senior Australians tax offset is the new term for the low income aged '
      'person tax offset and the pensioner tax offset for people of age pension '
      'age. This reflects the changes made in the Federal budget in May 2001.')
  end
end
