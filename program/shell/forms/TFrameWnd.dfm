object FrameWnd: TFrameWnd
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = ' '
  ClientHeight = 417
  ClientWidth = 628
  Color = clBtnShadow
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  FormStyle = fsStayOnTop
  KeyPreview = True
  OnClose = FormClose
  OnCreate = FormCreate
  OnResize = FormResize
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object BasePanel: TPanel
    Left = 0
    Top = 0
    Width = 628
    Height = 417
    Align = alClient
    object TitlePanel: TPanel
      Left = 0
      Top = 0
      Width = 628
      Height = 24
      Align = alTop
      Color = clRed
      object TitleLabel: TLabel
        Left = 0
        Top = 0
        Width = 628
        Height = 24
        Align = alClient
        Alignment = taCenter
        AutoSize = False
        Caption = 'I want you to know ...'
        Font.Name = 'Arial'
        Font.Height = -19
        Font.Color = clWhite
        Font.Style = [fsBold]
        Layout = tlCenter
        ParentColor = True
        ParentFont = False
        ShowAccelChar = False
        Transparent = True
      end
    end
    object BtnPanel: TPanel
      Left = 0
      Top = 381
      Width = 628
      Height = 36
      Align = alBottom
      Color = clWhite
      OnResize = BtnPanelResize
      object Shape1: TShape
        Left = 10
        Top = 0
        Width = 608
        Height = 2
      end
      object BtnIntHelp: TBitBtn
        Left = 10
        Top = 6
        Width = 75
        Height = 25
        Hint = 'Read more on this item.'
        Caption = '&More'
        ShowHint = True
        TabOrder = 4
        OnClick = BtnIntHelpClick
      end
      object OldActionBtn: TBitBtn
        Left = 90
        Top = 6
        Width = 75
        Height = 25
        Caption = '&Select'
        TabOrder = 6
        Visible = False
      end
      object BtnYes: TBitBtn
        Left = 208
        Top = 6
        Width = 75
        Height = 25
        Hint = 'Click here if your answer to the question(s) asked on the screen is Yes.'
        Kind = bkYes
        Caption = '&Yes'
        Font.Style = [fsBold]
        ParentFont = False
        ShowHint = True
        TabOrder = 1
        Visible = False
        OnClick = BtnYesClick
      end
      object BtnNo: TBitBtn
        Left = 288
        Top = 6
        Width = 75
        Height = 25
        Hint = 'Click here if your answer to the question(s) asked on the screen is No.'
        Kind = bkNo
        Caption = '&No'
        ShowHint = True
        TabOrder = 2
        Visible = False
        OnClick = BtnYesClick
      end
      object BtnPrev: TBitBtn
        Left = 368
        Top = 6
        Width = 75
        Height = 25
        Hint = 'Backtrack the interview to the screen previously viewed.'
        Caption = '&Prev'
        ShowHint = True
        TabOrder = 3
        OnClick = BtnPrevClick
      end
      object BtnNext: TBitBtn
        Left = 448
        Top = 6
        Width = 75
        Height = 25
        Hint = 'Proceeds to the next stage of the interview.'
        Caption = '&Next'
        Layout = blGlyphRight
        NumGlyphs = 2
        ShowHint = True
        TabOrder = 0
        OnClick = BtnNextClick
      end
      object BtnCancel: TBitBtn
        Left = 543
        Top = 6
        Width = 75
        Height = 25
        Hint = 'Leave the interview process.'
        Caption = '&Close'
        ShowHint = True
        TabOrder = 5
        OnClick = BtnCancelClick
      end
    end
    object ImagePanel: TPanel
      Left = 0
      Top = 24
      Width = 162
      Height = 357
      Align = alLeft
      Color = clWhite
      object Image1: TImage
        Left = 10
        Top = 10
        Width = 115
        Height = 325
        Stretch = True
      end
      object QImage: TImage
        Left = 135
        Top = 10
        Width = 27
        Height = 27
        Visible = False
      end
      object FImage: TImage
        Left = 135
        Top = 10
        Width = 27
        Height = 27
        Visible = False
      end
      object IImage: TImage
        Left = 135
        Top = 10
        Width = 27
        Height = 27
        Visible = False
      end
      object Label1: TLabel
        Left = 10
        Top = 340
        Width = 40
        Height = 14
        Caption = '0'
        Font.Name = 'Arial'
        Font.Height = -12
        ParentFont = False
      end
      object CGTNavigatorPanel: TPanel
        Left = 3
        Top = 106
        Width = 156
        Height = 231
        BorderStyle = bsSingle
        Color = clWhite
        Cursor = crHandPoint
        Visible = False
        object CGTItemsListBox: TListBox
          Left = 3
          Top = 28
          Width = 148
          Height = 199
          Color = 4227327
          Font.Name = 'Arial'
          Font.Height = -11
          Font.Color = clWhite
          ItemHeight = 13
          Items.Strings = (
            'Shares'
            'Trust Information'
            'Unit trust'
            'Trust other than unit trust'
            'Real estate'
            'Personal use & collectables'
            'Intellectual & intangible rights'
            'Contractual rights & leases'
            'Other assets not mentioned'
            'Reversal small bus. rollover'
            'Bankruptcy'
            'Ceasing to be a resident'
            'Other receipts'
            'Unapplied losses'
            'Application of choices')
          ParentFont = False
          TabOrder = 0
        end
      end
      object CGTPrintPanel: TPanel
        Left = 5
        Top = 170
        Width = 150
        Height = 128
        Color = clWhite
        Visible = False
        object BitBtn3: TBitBtn
          Left = 0
          Top = 0
          Width = 150
          Height = 35
          Caption = 'Print Asset Register'
          TabOrder = 0
        end
        object BitBtn1: TBitBtn
          Left = 0
          Top = 43
          Width = 150
          Height = 35
          Caption = 'Print CGT worksheet'
          TabOrder = 1
        end
        object BitBtn4: TBitBtn
          Left = 0
          Top = 86
          Width = 150
          Height = 35
          Caption = 'Print Non-assess'
          TabOrder = 2
        end
      end
      object PanelFreeFormSelect: TPanel
        Left = 5
        Top = 106
        Width = 150
        Height = 231
        BorderStyle = bsSingle
        Color = 9502719
        Cursor = crHandPoint
        Visible = False
        object ListBoxFFS: TListBox
          Left = 4
          Top = 30
          Width = 140
          Height = 164
          Color = 9502719
          Font.Name = 'Arial'
          ItemHeight = 13
          ParentFont = False
          TabOrder = 0
        end
        object BitBtn2: TBitBtn
          Left = 4
          Top = 198
          Width = 140
          Height = 28
          Kind = bkAbort
          Caption = 'Delete'
          TabOrder = 1
        end
      end
      object ActionPanel: TPanel
        Left = 5
        Top = 106
        Width = 150
        Height = 231
        Color = clWhite
        Visible = False
      end
    end
    object ClientPanel: TPanel
      Left = 162
      Top = 24
      Width = 466
      Height = 357
      Align = alClient
      Color = clWhite
      OnResize = ClientPanelResize
    end
  end
  object FormResizer1: TFormResizer
  end
end
