object QCGT_62: TQCGT_62
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '17 - Income - Capital gains and capital losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 33
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object HeadingLabel: TLabel
    Left = 8
    Top = 4
    Caption = 'Deferment, method and loss application choice table'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object EnterLabel: TLabel
    Left = 8
    Top = 22
    Caption = 'Enter choices in table below'
  end
  object XGrid1: TXGrid
    Tag = 803
    Left = 8
    Top = 40
    Width = 450
    Height = 170
    ColCount = 21
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 2
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnKeyDown = XGrid1KeyDown
    RowAutoInc = False
    TitleLines = 4
    ColWidths = (
      0
      170
      40
      70
      70
      50
      70
      70
      70
      65
      70
      60
      70
      0
      70
      0
      80
      0
      0
      0
      0)
    Display.Strings = (
      'Section'#13'Grouping|0|0|30|0|T|F|0||||0|0|0|F|F|'
      'Asset Description|0|0|50|0|F|F|0||||0|0|0|F|F|'
      'Asset'#13'Type|0|0|2|0|T|F|0||||0|0|0|F|F|'
      'Indexed'#13'gain'#13'(I)|1|1|10|0|F|F|0|F||||0|0|F|F|'
      'Discount'#13'gain'#13'(D)|1|1|10|0|F|F|0|F||||0|0|F|F|'
      'Choice'#13'Req''d|0|0|3|0|T|F|0||||0|0|0|F|F|'
      'Method'#13'choice'#13'(I or D)|0|0|30|0|F|T|0||||2|1|2|Discount|Indexed|F|F|'
      'Other'#13'gain|1|1|10|0|F|F|0|F||||0|0|F|F|'
      'Loss|1|1|10|0|F|F|0|F||||0|0|F|F|'
      'Can'#13'gain be'#13'deferred?|0|0|3|0|T|F|0||||0|0|0|F|F|'
      'Deferrment'#13'automatic|0|0|3|0|T|F|0||||0|0|0|F|F|'
      'Do you'#13'want to'#13'defer?|0|0|3|0|F|T|0||||2|1|2|No|Yes|F|F|'
      'Collect'#13'-able'#13'loss applied|1|1|8|0|F|F|0|F||||0|0|F|F|'
      'Prior year'#13'collect'#13'-able loss applied|1|1|10|0|T|F|0|F||||0|0|F|F|'
      'Other'#13'loss applied|1|1|10|0|F|F|0|F||||0|0|F|F|'
      'Prior year'#13'other loss'#13'applied|1|1|10|0|T|F|0|F||||0|0|F|F|'
      'Net gain|1|1|10|0|F|F|2|F||||0|0|F|F|'
      'W/sheet number|1|1|3|0|T|F|0|F||||0|0|T|F|'
      'W/sheet count|1|1|2|0|T|F|0|F||||0|0|T|F|'
      'Part A or B|0|0|1|0|T|F|0||||0|0|0|F|F|'
      'Index factor|1|1|30|0|F|F|5|F||||0|0|T|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 211
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object NetCapGainLabel: TLabel
    Left = 8
    Top = 240
    Caption = 'Your net capital gain is '
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
  end
  object XGrid2: TXGrid
    Left = 8
    Top = 262
    Width = 256
    Height = 84
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 3
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 1
    RowAutoInc = False
    TitleLines = 2
    ColWidths = (
      110
      72
      72)
    Display.Strings = (
      'Unapplied losses|0|0|30|0|T|F|0||||0|0|0|F|F|'
      'Collectable'#13'loss|1|1|8|0|T|F|0|F||||0|0|F|F|'
      'Other'#13'loss|1|1|8|0|T|F|0|F||||0|0|F|F|')
  end
  object ApplyLossBtn: TButton
    Left = 270
    Top = 236
    Width = 188
    Height = 25
    Caption = 'Morvane make all choices'
    TabOrder = 2
    OnClick = ApplyLossBtnClick
  end
  object DeferBtn: TButton
    Left = 270
    Top = 263
    Width = 188
    Height = 25
    Caption = 'Morvane make defer choices'
    TabOrder = 3
    OnClick = DeferBtnClick
  end
  object MethodBtn: TButton
    Left = 270
    Top = 290
    Width = 188
    Height = 25
    Caption = 'Morvane make method choices'
    TabOrder = 4
    OnClick = MethodBtnClick
  end
  object RestartBtn: TButton
    Left = 270
    Top = 317
    Width = 188
    Height = 25
    Caption = 'Delete all and start over'
    TabOrder = 5
    OnClick = RestartBtnClick
  end
end
